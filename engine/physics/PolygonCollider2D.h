#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not) by its outline; it is split into triangles for the world.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> value);

protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
