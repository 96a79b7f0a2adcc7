/*
 * Turns each quad's three corners into the centre, size, angle and flip that SDL's rotated copy
 * takes. SDL needs its own copy of a texture, so Upload creates one at the first draw, keyed by
 * the texture's native handle, and refreshes changed regions before later draws. EndFrame then
 * frees copies that went undrawn and whose texture is no longer live. The renderer is borrowed and
 * must outlive this object, whose destructor still destroys textures made with it.
 */
#include "engine/render/internal/SdlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

SdlBackend::SdlBackend(SDL_Renderer* renderer) : m_renderer(renderer) { SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND); }

SdlBackend::~SdlBackend() {
    for (auto& [handle, cached] : m_cache) SDL_DestroyTexture(cached.texture);
}

void SdlBackend::BeginFrame() {
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

void SdlBackend::SetViewport(int x, int y, int width, int height) {
    const SDL_Rect viewport{x, y, width, height};
    SDL_RenderSetViewport(m_renderer, &viewport);
}

void SdlBackend::Clear(Color color) {
    SDL_SetRenderDrawColor(m_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), 255);
    // SDL_RenderClear ignores the viewport and would wipe other cameras' pictures, so the viewport
    // is filled instead. Alpha 255 makes the fill opaque under the blend mode set in the
    // constructor.
    SDL_RenderFillRect(m_renderer, nullptr);
}

void SdlBackend::DrawQuad(const Quad& quad) {
    const Vector2 across = quad.bottomRight - quad.bottomLeft, up = quad.topLeft - quad.bottomLeft;
    const float w = across.magnitude(), h = up.magnitude();
    if (w < 0.01f || h < 0.01f) return;
    // Held until the function returns, so it covers the pixel reads in Upload.
    const Texture2D::Lease lease = quad.texture->Lock();  // a plugin may be drawing into it
    SDL_Texture* texture = Upload(*quad.texture);
    if (texture == nullptr) return;
    // With rows running down, an unmirrored quad has "up" turned a quarter anticlockwise from "across".
    const bool mirrored = across.x * up.y - across.y * up.x > 0.0f;
    // Upright, across (10, 0) and up (0, -20) give -200: not mirrored. Mirrored, across (-10, 0)
    // gives +200; turning it round yields angle 0, and the horizontal flip does the rest.
    const Vector2 dir = mirrored ? Vector2{-across.x, -across.y} : across;
    // SDL takes degrees clockwise. With rows running down atan2 already grows clockwise: dir (0,
    // 5) gives 90.
    const double angle = std::atan2(dir.y, dir.x) * 180.0 / 3.14159265358979;
    const Vector2 centre = (quad.bottomRight + quad.topLeft) * 0.5f;
    const Rect& s = quad.source;
    // Source rectangles count from the bottom, SDL from the top: in a texture 64 high, y 0 and
    // height 16 start at row 48.
    const SDL_Rect src{static_cast<int>(s.x), static_cast<int>(static_cast<float>(quad.texture->height()) - s.y - s.height),
                       static_cast<int>(s.width), static_cast<int>(s.height)};
    // The unrotated box around the centre; the null pivot passed below makes SDL turn it about
    // that same point.
    const SDL_FRect dst{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    // The tint is stored in the SDL texture, which quads share, so it is set again for each draw.
    SDL_SetTextureColorMod(texture, Color::ToByte(quad.tint.r), Color::ToByte(quad.tint.g), Color::ToByte(quad.tint.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(quad.tint.a));
    SDL_RenderCopyExF(m_renderer, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlBackend::EndFrame() {
    SDL_RenderSetViewport(m_renderer, nullptr);
    DropUnused();
}

SDL_Texture* SdlBackend::Upload(Texture2D& texture) {
    // An unknown handle gets an empty entry here. If creation fails the entry stays without a
    // texture, and the next draw tries again.
    Cached& cached = m_cache[texture.GetNativeTexturePtr()];
    cached.used = true;
    // An SDL texture can't change its size, so a resized source gets a new one.
    if (cached.texture != nullptr && (cached.width != texture.width() || cached.height != texture.height())) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
    if (cached.texture == nullptr) {
        cached.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
        if (cached.texture == nullptr) {
            Log::Warning("Texture {} could not be created for display: {}", texture.name(), SDL_GetError());
            return nullptr;
        }
        cached.width = texture.width();
        cached.height = texture.height();
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, texture.filterMode() == Texture2D::FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // A new SDL texture has undefined contents, so Apply must run before the region is taken
        // below.
        texture.Apply();
    }
    int x = 0, y = 0, w = 0, h = 0;
    if (texture.TakeDirtyRegion(x, y, w, h)) {
        const SDL_Rect region{x, y, w, h};
        const int pitch = texture.width() * 4;
        // The pitch spans a full source row, not the region's: at width 64 it is 256, and region
        // (3, 2) starts at byte 2 * 256 + 3 * 4 = 524.
        SDL_UpdateTexture(cached.texture, &region, texture.pixels() + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 4, pitch);
    }
    return cached.texture;
}

void SdlBackend::DropUnused() {
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (!it->second.used && !Texture2D::IsLive(it->first)) {
            SDL_DestroyTexture(it->second.texture);
            it = m_cache.erase(it);
        } else {
            // Clearing the flag starts the count for the next frame. A copy drawn in this frame is
            // kept even if its texture has died, and goes at the next EndFrame.
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
