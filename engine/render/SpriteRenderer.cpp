/*
 * Flips by negating corner coordinates but keeps the corner order, from which SceneRenderer::Draw
 * detects mirroring.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

std::array<Vector3, 4> SpriteRenderer::LocalCorners() const {
    auto corners = Renderer::LocalCorners();
    for (Vector3& c : corners) {
        if (m_flipX) c.x = -c.x;
        if (m_flipY) c.y = -c.y;
    }
    return corners;
}

}  // namespace engine
