/*
 * Turns the sprite's local bounds into four corners, which the transform carries into world space
 * for the bounding box and for the quad to draw.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::array<Vector3, 4> Renderer::LocalCorners() const {
    const Sprite* sprite = drawSprite();
    if (sprite == nullptr) return {};
    const Bounds b = sprite->bounds();
    const Vector3 lo = b.min(), hi = b.max();
    return {Vector3{lo.x, lo.y}, Vector3{hi.x, lo.y}, Vector3{hi.x, hi.y}, Vector3{lo.x, hi.y}};
}

Bounds Renderer::bounds() const {
    // With no sprite the bounds shrink to a point at the transform's position.
    if (drawSprite() == nullptr) return {transform()->position(), {}};
    const auto corners = LocalCorners();
    Vector3 lo{1e30f, 1e30f, 0.0f}, hi{-1e30f, -1e30f, 0.0f};
    // Rotation can make any corner the extreme one: a 2 by 2 square turned 45 degrees needs a box
    // about 2.83 wide.
    for (const Vector3& c : corners) {
        const Vector3 w = transform()->TransformPoint(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), w.z};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), w.z};
    }
    return Bounds::FromMinMax(lo, hi);
}

Renderer::WorldQuad Renderer::GetWorldQuad(int /*index*/) const {
    const auto corners = LocalCorners();
    const Transform* t = transform();
    // Index 3 is the top-left corner; index 2, the top-right, is the implied one.
    return {t->TransformPoint(corners[0]), t->TransformPoint(corners[1]), t->TransformPoint(corners[3]), m_color};
}

}  // namespace engine
