#pragma once

#include <cstdint>

namespace game {

// The coordinate system of a point or a drag shift. TouchObject exposes it as
// TouchObject::COORDINATE_USING_TYPE; it lives here because PositionStruct, which TouchObject
// includes, needs it too.
enum class COORDINATE_USING_TYPE : std::int32_t {
    viewportPoint = 0,
    worldPoint = 1,
    screenPoint = 2,
};

}  // namespace game
