/*
 * Turns text into a sprite on demand: the setters only mark it stale, and the next drawSprite call
 * rasterizes it.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Font.h"

namespace engine {
namespace {
constexpr int kRasterPixels = 48;  // sharp enough for the largest labels on a 1080p screen
}

void TextRenderer::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_stale = true;
}

void TextRenderer::SetLineHeight(float height) {
    m_lineHeight = height;
    m_stale = true;
}

const Sprite* TextRenderer::drawSprite() const {
    if (m_stale) Rebuild();
    return m_sprite.get();
}

float TextRenderer::Width(const std::string& text, float lineHeight) {
    auto font = Font::Default(kRasterPixels);
    if (!font) return 0.0f;
    const auto [w, h] = font->Measure(text);
    return h > 0 ? static_cast<float>(w) * lineHeight / static_cast<float>(h) : 0.0f;
}

void TextRenderer::Rebuild() const {
    // Cleared before the early returns, so a failed rebuild is not retried each frame but waits
    // for a setter to mark the text stale.
    m_stale = false;
    m_sprite.reset();
    auto font = Font::Default(kRasterPixels);
    if (!font || m_lineHeight <= 0.0f) return;
    auto texture = font->Rasterize(m_text);
    if (!texture) return;
    // Makes the texture's full height equal the line height: 60 pixels at 0.1 units gives 600
    // pixels per unit.
    const float ppu = static_cast<float>(texture->height()) / m_lineHeight;
    m_sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                              {0.5f, 0.5f}, ppu);
}

}  // namespace engine
