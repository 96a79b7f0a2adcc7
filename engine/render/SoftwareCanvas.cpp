/*
 * Keeps a surface in memory, an SDL software renderer that draws into it, and a SceneRenderer that
 * draws through that renderer. Render fills the surface, and ReadPixels copies it out for SavePNG
 * or a caller.
 */
#include "engine/render/SoftwareCanvas.h"

#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      m_renderer(m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr) {
    // Without a surface no renderer is attempted, so this one test covers both failures.
    if (m_renderer == nullptr) throw std::runtime_error(std::string("software renderer unavailable: ") + SDL_GetError());
    m_scene = std::make_unique<SceneRenderer>(m_renderer);
}

SoftwareCanvas::~SoftwareCanvas() {
    // Order matters: the scene's cached textures belong to the renderer, and the renderer draws
    // into the surface.
    m_scene.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
}

void SoftwareCanvas::Render() {
    m_scene->Render();
    // SDL may queue drawing commands; presenting flushes them into the surface that ReadPixels
    // reads.
    SDL_RenderPresent(m_renderer);
}

std::shared_ptr<Texture2D> SoftwareCanvas::ReadPixels() const {
    auto texture = std::make_shared<Texture2D>(m_surface->w, m_surface->h);
    SDL_LockSurface(m_surface);
    // Copied row by row because the surface's pitch may exceed width * 4, while the texture's rows
    // are packed. Both run from the top, so nothing is flipped.
    for (int row = 0; row < m_surface->h; ++row)
        std::memcpy(texture->pixels() + static_cast<std::size_t>(row) * m_surface->w * 4,
                    static_cast<const std::uint8_t*>(m_surface->pixels) + static_cast<std::size_t>(row) * m_surface->pitch,
                    static_cast<std::size_t>(m_surface->w) * 4);
    SDL_UnlockSurface(m_surface);
    // The screen itself is opaque whatever the blending left in the alpha channel.
    for (int i = 0; i < m_surface->w * m_surface->h; ++i) texture->pixels()[i * 4 + 3] = 255;
    return texture;
}

bool SoftwareCanvas::SavePNG(const std::string& path) const {
    const auto png = ReadPixels()->EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        Log::Warning("Screenshot {} could not be written", path);
        return false;
    }
    return true;
}

}  // namespace engine
