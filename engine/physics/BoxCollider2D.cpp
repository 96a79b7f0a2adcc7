/*
 * Makes a single Box2D polygon from the size and offset, both multiplied by the given scale.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
    m_size = value;
    MarkShapeDirty();
}

std::vector<std::unique_ptr<b2Shape>> BoxCollider2D::MakeShapes(Vector2 scale) const {
    auto box = std::make_unique<b2PolygonShape>();
    const Vector2 center = Vector2::Scale(offset(), scale);
    // SetAsBox takes half extents, and a mirrored scale must not make them negative: size 2 at
    // scale -3 gives 3.
    box->SetAsBox(std::abs(m_size.x * scale.x) / 2.0f, std::abs(m_size.y * scale.y) / 2.0f, b2Vec2(center.x, center.y), 0.0f);
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(box));
    return shapes;
}

}  // namespace engine
