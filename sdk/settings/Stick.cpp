/*
 * Moves its object once, at creation, to a side edge of the main camera's view, leaving y and z
 * alone.
 */
#include "sdk/settings/Stick.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace tavik::setting {

void Stick::Awake() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float left = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
    engine::Vector3 p = transform()->position();
    // The right edge is the left one mirrored, which relies on a camera centred on x = 0: left
    // -1.5 gives right 1.5.
    p.x = me_anchor == kMiddleLeft ? left : -left;
    transform()->SetPosition(p);
}

}  // namespace tavik::setting
