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

namespace engine {
namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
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
    DropUnused();
}

void SceneRenderer::RenderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    const Rect px = camera.pixelRect();
    const SDL_Rect viewport{static_cast<int>(px.x), static_cast<int>(Screen::height() - px.y - px.height),
                            static_cast<int>(px.width), static_cast<int>(px.height)};
    SDL_RenderSetViewport(m_renderer, &viewport);
    if (camera.clearFlags() == Camera::ClearFlags::SolidColor) {
        const SDL_Color bg = ToSdl(camera.backgroundColor());
        SDL_SetRenderDrawColor(m_renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(m_renderer, nullptr);
    }
    m_visible.clear();
    for (Renderer* r : renderers) {
        if ((camera.cullingMask() & (1u << r->gameObject()->layer())) == 0) continue;
        if (r->drawSprite() == nullptr || r->color().a <= 0.0f) continue;
        m_visible.push_back(r);
    }
    const float camZ = camera.transform()->position().z;
    std::stable_sort(m_visible.begin(), m_visible.end(), [camZ](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->transform()->position().z - camZ > b->transform()->position().z - camZ;
    });
    for (const Renderer* r : m_visible) Draw(camera, *r);
}

void SceneRenderer::Draw(const Camera& camera, const Renderer& renderer) {
    const Sprite* sprite = renderer.drawSprite();
    Texture2D* texture = sprite->texture().get();
    if (texture == nullptr) return;
    SDL_Texture* sdlTexture = Upload(*texture);
    if (sdlTexture == nullptr) return;

    const auto corners = renderer.LocalCorners();
    const Rect viewportPx = camera.pixelRect();
    const Rect uv = sprite->rect();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const float u0 = uv.x / tw, u1 = (uv.x + uv.width) / tw;
    const float v0 = 1.0f - uv.y / th, v1 = 1.0f - (uv.y + uv.height) / th;  // rows run from the top
    const float uvs[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const SDL_Color tint = ToSdl(renderer.color());

    SDL_Vertex vertices[4];
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vector3 world = renderer.transform()->TransformPoint(corners[static_cast<std::size_t>(i)]);
        const Vector3 screen = camera.WorldToScreenPoint(world);
        const float x = screen.x - viewportPx.x;
        const float y = viewportPx.height - (screen.y - viewportPx.y);
        vertices[i] = SDL_Vertex{{x, y}, tint, {uvs[i][0], uvs[i][1]}};
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    if (maxX < 0 || maxY < 0 || minX > viewportPx.width || minY > viewportPx.height) return;  // off screen
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, sdlTexture, vertices, 4, indices, 6);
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
        texture.Apply();
    }
    int x = 0, y = 0, w = 0, h = 0;
    if (texture.TakeDirtyRegion(x, y, w, h)) {
        const SDL_Rect region{x, y, w, h};
        const int pitch = texture.width() * 4;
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
