#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// The radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);

protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
