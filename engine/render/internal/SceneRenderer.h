#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;
class RenderBackend;

// Turns what the enabled cameras see into quads for a backend, in draw order.
class SceneRenderer {
public:
    explicit SceneRenderer(RenderBackend& backend) : m_backend(backend) {}

    void Render();
    int drawnLastFrame() const { return m_drawn; }

private:
    void RenderCamera(const Camera& camera, const std::vector<Renderer*>& renderers);
    void Draw(const Camera& camera, const Renderer& renderer);

    RenderBackend& m_backend;
    std::vector<Renderer*> m_visible;
    int m_drawn = 0;
};

}  // namespace engine
