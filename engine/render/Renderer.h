#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <array>
#include <memory>

namespace engine {

class Sprite;

// Something drawn as one textured quad: sprites and text. Draw order is sorting order, then distance
// from the camera (nearer drawn later).
class Renderer : public Component {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }

    // What the quad shows, and its four corners in local space (bottom-left, bottom-right, top-right,
    // top-left); none when there is nothing to draw.
    virtual const Sprite* drawSprite() const = 0;
    virtual std::array<Vector3, 4> LocalCorners() const;
    // World-space axis-aligned bounds of the drawn quad.
    Bounds bounds() const;

private:
    int m_sortingOrder = 0;
    Color m_color;
};

}  // namespace engine
