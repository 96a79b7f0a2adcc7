/*
 * Builds sprites from a texture rectangle and derives their world size from pixels per unit.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Solid(Color color, float size) {
    constexpr int kSide = 4;
    auto texture = std::make_shared<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) texture->SetPixel(x, y, color);
    texture->Apply();
    // Four pixels must span `size` units: size 2 gives 2 pixels per unit.
    return Create(texture, Rect(0, 0, kSide, kSide), {0.5f, 0.5f}, kSide / size);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = std::move(texture);
    sprite->m_rect = rect;
    // Stored in pixels: pivot (0.5, 0) in a 64 by 32 rectangle becomes (32, 0).
    sprite->m_pivot = {pivot.x * rect.width, pivot.y * rect.height};
    // A non-positive scale falls back to 100, which keeps bounds() from dividing by zero.
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    if (sprite->m_texture) sprite->m_name = sprite->m_texture->name();
    return sprite;
}

Bounds Sprite::bounds() const {
    const float ppu = m_pixelsPerUnit;
    const Vector3 lo{-m_pivot.x / ppu, -m_pivot.y / ppu, 0.0f};
    const Vector3 hi{(m_rect.width - m_pivot.x) / ppu, (m_rect.height - m_pivot.y) / ppu, 0.0f};
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
