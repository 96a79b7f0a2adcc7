/*
 * Draws one frame by gathering the active, enabled renderers once, then filtering, sorting and
 * drawing them anew for each camera. Screen coordinates count y upwards while the backend's rows
 * count downwards, so both the viewport and the quad corners are flipped on the way. Later cameras
 * and later quads paint over earlier ones, which makes the order of the loops part of the picture.
 */
#include "engine/render/internal/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

void SceneRenderer::Render() {
    m_drawn = 0;
    m_backend.BeginFrame();
    std::vector<Renderer*> renderers;
    SceneManager::ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (const auto& c : go->components())
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r != nullptr && r->isActiveAndEnabled()) renderers.push_back(r);
    });
    for (Camera* camera : Camera::allCameras()) RenderCamera(*camera, renderers);
    m_backend.EndFrame();
}

void SceneRenderer::RenderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    const Rect px = camera.pixelRect();
    // Flips the rectangle to its top row: on a screen 600 high, y 100 and height 200 start at row
    // 600 - 100 - 200 = 300.
    m_backend.SetViewport(static_cast<int>(px.x), static_cast<int>(static_cast<float>(Screen::height()) - px.y - px.height),
                          static_cast<int>(px.width), static_cast<int>(px.height));
    // With other clear flags, what earlier cameras drew here stays and this camera paints over it.
    if (camera.clearFlags() == Camera::ClearFlags::SolidColor) m_backend.Clear(camera.backgroundColor());
    m_visible.clear();
    for (Renderer* r : renderers) {
        if ((camera.cullingMask() & (1u << r->gameObject()->layer())) == 0) continue;
        // Draw uses the sprite without a null check, so renderers lacking one must be dropped
        // here.
        if (r->drawSprite() == nullptr || r->color().a <= 0.0f) continue;
        m_visible.push_back(r);
    }
    const float camZ = camera.transform()->position().z;
    // Lower sorting orders come first, then larger z: with the camera at -10, a sprite at z 5
    // (distance 15) is drawn before one at z 0 (distance 10). Ties keep the gathered order, so
    // equal sprites don't swap between cameras.
    std::stable_sort(m_visible.begin(), m_visible.end(), [camZ](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->transform()->position().z - camZ > b->transform()->position().z - camZ;
    });
    for (const Renderer* r : m_visible) Draw(camera, *r);
}

void SceneRenderer::Draw(const Camera& camera, const Renderer& renderer) {
    const Sprite* sprite = renderer.drawSprite();
    if (!sprite->texture()) return;
    const Rect viewport = camera.pixelRect();
    auto toViewport = [&](const Vector3& world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // In a viewport at y 100 with height 200, screen y 250 becomes row 200 - 150 = 50.
        return Vector2{screen.x - viewport.x, viewport.height - (screen.y - viewport.y)};
    };
    const int count = renderer.quadCount();
    for (int i = 0; i < count; ++i) {
        const Renderer::WorldQuad world = renderer.GetWorldQuad(i);
        if (world.tint.a <= 0.0f) continue;  // a particle faded out
        const Quad quad{sprite->texture().get(), toViewport(world.bottomLeft), toViewport(world.bottomRight),
                        toViewport(world.topLeft), sprite->rect(), world.tint};
        // Skip what lies wholly outside the viewport.
        const Vector2 far = quad.bottomRight + quad.topLeft - quad.bottomLeft;
        // A rotated quad can have its extremes at any corner, so all four count. The box may still
        // touch the viewport when the quad itself doesn't; such a quad is drawn.
        const float minX = std::min({quad.bottomLeft.x, quad.bottomRight.x, quad.topLeft.x, far.x});
        const float maxX = std::max({quad.bottomLeft.x, quad.bottomRight.x, quad.topLeft.x, far.x});
        const float minY = std::min({quad.bottomLeft.y, quad.bottomRight.y, quad.topLeft.y, far.y});
        const float maxY = std::max({quad.bottomLeft.y, quad.bottomRight.y, quad.topLeft.y, far.y});
        if (maxX < 0.0f || maxY < 0.0f || minX > viewport.width || minY > viewport.height) continue;
        m_backend.DrawQuad(quad);
        // Counts over all cameras, so a quad drawn by two of them adds 2.
        ++m_drawn;
    }
}

}  // namespace engine
