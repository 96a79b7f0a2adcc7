#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <array>
#include <memory>

namespace engine {

class Sprite;

// Something drawn as textured quads of one picture: sprites and text (one quad), particle systems (one
// per particle). Draw order is sorting order, then distance from the camera (nearer drawn later).
class Renderer : public Component {
public:
    // A quad in world space: three corners (the fourth is implied) and its tint.
    struct WorldQuad {
        Vector3 bottomLeft;
        Vector3 bottomRight;
        Vector3 topLeft;
        Color tint;
    };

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
    // The quads to draw with drawSprite()'s picture; by default the one quad of LocalCorners() through
    // the transform, tinted by color().
    virtual int quadCount() const { return 1; }
    virtual WorldQuad GetWorldQuad(int index) const;

private:
    int m_sortingOrder = 0;
    Color m_color;
};

}  // namespace engine
