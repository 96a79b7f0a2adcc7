#pragma once

#include "engine/render/internal/RenderBackend.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws quads through an SDL renderer (a window's), keeping a display copy of every texture and
// uploading the regions that changed.
class SdlBackend : public RenderBackend {
public:
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void BeginFrame() override;
    void SetViewport(int x, int y, int width, int height) override;
    void Clear(Color color) override;
    void DrawQuad(const Quad& quad) override;
    void EndFrame() override;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    SDL_Texture* Upload(Texture2D& texture);
    void DropUnused();

    SDL_Renderer* m_renderer;
    std::unordered_map<int, Cached> m_cache;
};

}  // namespace engine
