/*
 * Screen positions, given in the settings file as numbers 0 to 5.
 */
#pragma once

#include <cstdint>

namespace tavik::ads::sdk {

enum class EGravity : std::int32_t { TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5 };

}  // namespace tavik::ads::sdk
