/*
 * Makes a single Box2D circle, its centre scaled per axis but its radius by one factor, since a
 * circle cannot stretch.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    m_radius = value;
    MarkShapeDirty();
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider2D::MakeShapes(Vector2 scale) const {
    auto circle = std::make_unique<b2CircleShape>();
    const Vector2 center = Vector2::Scale(offset(), scale);
    circle->m_p.Set(center.x, center.y);
    // Radius 0.5 at scale (-3, 2) gives 1.5; mirroring does not turn it negative.
    circle->m_radius = std::abs(m_radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(circle));
    return shapes;
}

}  // namespace engine
