/*
 * A box collider whose size is given before scaling, and whose changes mark the shape for
 * rebuilding.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 value);

protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const override;

private:
    Vector2 m_size{1.0f, 1.0f};
};

}  // namespace engine
