#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SceneRenderer;
class Texture2D;

// A screen in memory for headless runs: the scene is drawn by SDL's software renderer and can be
// written out as a PNG.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    void Render();
    bool SavePNG(const std::string& path) const;
    // What the screen shows now, as a texture (for checks in tests).
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
    std::unique_ptr<SceneRenderer> m_scene;
};

}  // namespace engine
