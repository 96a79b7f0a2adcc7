#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class Renderer;
class Texture2D;

// Draws what the enabled cameras see through an SDL renderer: a window's or a software one.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws one frame into the renderer's target (it does not present it).
    void Render();
    int drawnLastFrame() const { return m_drawn; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    void RenderCamera(const Camera& camera, const std::vector<Renderer*>& renderers);
    void Draw(const Camera& camera, const Renderer& renderer);
    SDL_Texture* Upload(Texture2D& texture);
    void DropUnused();

    SDL_Renderer* m_renderer;
    std::unordered_map<int, Cached> m_cache;
    std::vector<Renderer*> m_visible;
    int m_drawn = 0;
};

}  // namespace engine
