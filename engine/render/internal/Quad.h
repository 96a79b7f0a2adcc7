#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

namespace engine {

class Texture2D;

// One textured quad in a viewport's pixels (rows counted downwards): three corners span it, the fourth
// is implied. `source` is the texture rectangle in pixels counted from the bottom, as sprites give it.
struct Quad {
    Texture2D* texture = nullptr;
    Vector2 bottomLeft;
    Vector2 bottomRight;
    Vector2 topLeft;
    Rect source;
    Color tint;
};

}  // namespace engine
