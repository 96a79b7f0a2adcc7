#pragma once

#include "engine/render/internal/SceneRenderer.h"
#include "engine/render/internal/SoftwareBackend.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// A screen in memory for headless runs: the scene drawn by the software backend, written out as a PNG.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height) : m_backend(width, height), m_scene(m_backend) {}

    void Render() { m_scene.Render(); }
    bool SavePNG(const std::string& path) const;
    // What the screen shows now, as a texture (for checks in tests).
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    SoftwareBackend m_backend;
    SceneRenderer m_scene;
};

}  // namespace engine
