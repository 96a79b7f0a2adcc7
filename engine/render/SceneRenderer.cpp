/*
 * Draws a frame by clearing the target, gathering the active renderers once, and then filtering,
 * sorting and copying that list for each camera in turn. Screen positions and sprite rectangles
 * count upward from the bottom while SDL counts rows downward, so viewports, corners and source
 * rectangles are flipped on the way. SDL textures are cached by texture handle, and Upload creates
 * or refreshes them as quads are drawn. The SDL renderer is borrowed and must outlive this object,
 * whose destructor destroys the cached textures.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamping first makes out-of-range colours saturate instead of wrapping; adding a half rounds to
// nearest, so 0.5 gives 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    // This mode governs filled rectangles; copied textures carry their own, set in Upload.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [handle, cached] : m_cache) SDL_DestroyTexture(cached.texture);
}

void SceneRenderer::Render() {
    m_drawn = 0;
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);

    std::vector<Renderer*> renderers;
    SceneManager::ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (const auto& c : go->components())
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r != nullptr && r->isActiveAndEnabled()) renderers.push_back(r);
    });
    for (Camera* camera : Camera::allCameras()) RenderCamera(*camera, renderers);
    SDL_RenderSetViewport(m_renderer, nullptr);
    // Has to follow the last camera, because Upload sets the used flags while the cameras draw.
    DropUnused();
}

void SceneRenderer::RenderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    const Rect px = camera.pixelRect();
    // On a 1080-pixel screen, a camera rectangle with y 0 and height 540 gets SDL y 540, the lower
    // half.
    const SDL_Rect viewport{static_cast<int>(px.x), static_cast<int>(Screen::height() - px.y - px.height),
                            static_cast<int>(px.width), static_cast<int>(px.height)};
    SDL_RenderSetViewport(m_renderer, &viewport);
    if (camera.clearFlags() == Camera::ClearFlags::SolidColor) {
        const SDL_Color bg = ToSdl(camera.backgroundColor());
        // Alpha is forced to 255 so the background covers what earlier cameras drew instead of
        // blending with it. The fill stays within the viewport, which SDL_RenderClear would
        // ignore.
        SDL_SetRenderDrawColor(m_renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(m_renderer, nullptr);
    }
    m_visible.clear();
    for (Renderer* r : renderers) {
        // Layer n is bit n of the mask: layer 3 tests the value 8.
        if ((camera.cullingMask() & (1u << r->gameObject()->layer())) == 0) continue;
        // For a text renderer this call also rebuilds a stale sprite.
        if (r->drawSprite() == nullptr || r->color().a <= 0.0f) continue;
        m_visible.push_back(r);
    }
    const float camZ = camera.transform()->position().z;
    // Painter's order: lower sorting order first, then greater z. Full ties keep the order in
    // which the objects were gathered, so overlapping quads do not swap between frames.
    std::stable_sort(m_visible.begin(), m_visible.end(), [camZ](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->transform()->position().z - camZ > b->transform()->position().z - camZ;
    });
    for (const Renderer* r : m_visible) Draw(camera, *r);
}

// Quads go out as rotated, scaled copies rather than as triangles: SDL's blitters are many times
// faster than its triangle rasteriser in the software renderer, and equal on a GPU.
void SceneRenderer::Draw(const Camera& camera, const Renderer& renderer) {
    const Sprite* sprite = renderer.drawSprite();
    Texture2D* texture = sprite->texture().get();
    if (texture == nullptr) return;

    const auto corners = renderer.LocalCorners();
    const Rect viewportPx = camera.pixelRect();
    auto toViewport = [&](const Vector3& local) {
        const Vector3 screen = camera.WorldToScreenPoint(renderer.transform()->TransformPoint(local));
        return Vector2{screen.x - viewportPx.x, viewportPx.height - (screen.y - viewportPx.y)};  // rows run down
    };
    const Vector2 bl = toViewport(corners[0]), br = toViewport(corners[1]), tl = toViewport(corners[3]);
    const Vector2 across = br - bl, up = tl - bl;
    const float w = across.magnitude(), h = up.magnitude();
    // An edge-on or vanishingly small quad has no usable direction to take an angle from.
    if (w < 0.01f || h < 0.01f) return;
    const Vector2 centre = (br + tl) * 0.5f;
    // Half the sum of the sides is at least half the diagonal, so the test holds at any rotation:
    // a 30 by 40 quad reaches 25 pixels, and 35 is used.
    const float reach = (w + h) * 0.5f;
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > viewportPx.width || centre.y - reach > viewportPx.height) return;

    SDL_Texture* sdlTexture = Upload(*texture);
    if (sdlTexture == nullptr) return;
    // With rows running down, an unmirrored quad has "up" turned a quarter anticlockwise from "across".
    const bool mirrored = across.x * up.y - across.y * up.x > 0.0f;
    // SDL flips before it rotates, so a mirrored quad is turned by the reverse of "across". A
    // vertical flip alone gives across (w, 0) and up (0, h), hence 180 degrees plus a horizontal
    // flip.
    const Vector2 dir = mirrored ? Vector2{-across.x, -across.y} : across;
    const double angle = std::atan2(dir.y, dir.x) * 180.0 / 3.14159265358979;
    const Rect uv = sprite->rect();
    // In a texture 256 rows high, a sprite at y 0 with height 64 starts at row 192.
    const SDL_Rect src{static_cast<int>(uv.x), static_cast<int>(static_cast<float>(texture->height()) - uv.y - uv.height),
                       static_cast<int>(uv.width), static_cast<int>(uv.height)};
    const SDL_FRect dst{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    const SDL_Color tint = ToSdl(renderer.color());
    // The tint stays on the SDL texture, which sprites can share, so it is set before each copy.
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdlTexture, tint.a);
    SDL_RenderCopyExF(m_renderer, sdlTexture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    ++m_drawn;
}

SDL_Texture* SceneRenderer::Upload(Texture2D& texture) {
    Cached& cached = m_cache[texture.GetNativeTexturePtr()];
    cached.used = true;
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
        // The new SDL texture holds no pixels yet, while an earlier upload may already have taken
        // the dirty region; marking everything forces a full copy below.
        texture.Apply();
    }
    int x = 0, y = 0, w = 0, h = 0;
    if (texture.TakeDirtyRegion(x, y, w, h)) {
        const SDL_Rect region{x, y, w, h};
        const int pitch = texture.width() * 4;
        // The pitch is that of the whole texture, so SDL steps over pixels outside the region. At
        // width 100, a region at (10, 2) starts at byte 2 * 400 + 40 = 840.
        SDL_UpdateTexture(cached.texture, &region, texture.pixels() + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 4, pitch);
    }
    return cached.texture;
}

void SceneRenderer::DropUnused() {
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (!it->second.used && Texture2D::FromNativeHandle(it->first) == nullptr) {
            SDL_DestroyTexture(it->second.texture);
            it = m_cache.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
