#pragma once

#include "engine/render/Color.h"
#include "engine/render/internal/Quad.h"

namespace engine {

// Where the scene renderer's quads go: a window through SDL, or a picture in memory.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame() = 0;
    // A rectangle of the screen in pixels, rows counted downwards from the top.
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void Clear(Color color) = 0;
    virtual void DrawQuad(const Quad& quad) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace engine
