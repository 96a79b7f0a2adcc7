#pragma once

#include "engine/render/internal/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace engine {

// Draws quads into a picture in memory (RGBA, rows from the top) with its own rasteriser: nearest
// texel, tinted, alpha blended. It is many times faster than SDL's software renderer for rotated and
// scaled sprites, which is most of what the game draws.
class SoftwareBackend : public RenderBackend {
public:
    SoftwareBackend(int width, int height);

    void BeginFrame() override;
    void SetViewport(int x, int y, int width, int height) override;
    void Clear(Color color) override;
    void DrawQuad(const Quad& quad) override;
    void EndFrame() override {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }

private:
    void DrawRow(const Quad& quad, int y, int x0, int x1, float u, float v, float dudx, float dvdx);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    int m_vx = 0, m_vy = 0, m_vw = 0, m_vh = 0;
};

}  // namespace engine
