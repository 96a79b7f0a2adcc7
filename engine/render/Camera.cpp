/*
 * Maps points between world, viewport and screen space for a camera turned only about z, and keeps
 * the list of enabled cameras. That list lives in the engine context, in the order the cameras
 * were enabled, and both lookups read it. World and screen points convert by way of viewport
 * space, so each direction has one formula to keep in step with its inverse.
 */
#include "engine/render/Camera.h"

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& Enabled() { return EngineContext::Get<EnabledCameras>().cameras; }

}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

// Find, unlike Get in Enabled(), may give null, and then there is no list to leave.
void Camera::OnDisable() {
    if (auto* enabled = EngineContext::Find<EnabledCameras>()) std::erase(enabled->cameras, this);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> sorted = Enabled();
    // Sorts a copy: main() depends on the enabling order of the original. Cameras of equal depth
    // keep that order too.
    std::stable_sort(sorted.begin(), sorted.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return sorted;
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Undoing the camera's rotation puts the point on its own axes. With size 5 and aspect 2,
    // halfW is 10, so local x = 5 gives 0.5 + 5/20 = 0.75.
    const Vector3 local = Vector3::RotateZ(world - t->position(), -t->rotationZ());
    const float halfH = m_orthographicSize, halfW = m_orthographicSize * aspect();
    return {0.5f + local.x / (2.0f * halfW), 0.5f + local.y / (2.0f * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    const float halfH = m_orthographicSize, halfW = m_orthographicSize * aspect();
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    return t->position() + Vector3::RotateZ(local, t->rotationZ());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The z given here passes through as distance from the camera: at z = -10 with near 0.3 the
    // ray starts at -9.7.
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, m_near});
    return {origin, {0.0f, 0.0f, 1.0f}};
}

}  // namespace engine
