/*
 * Fixed 32-bit numbers for the directions of an audio fade.
 */
#pragma once

#include <cstdint>

namespace game {

enum class FADE_TYPE : std::int32_t {
    fadeIn = 0,
    fadeOut = 1,
    none = 2,
};

}  // namespace game
