/*
 * Fixed 32-bit numbers for music, with markers for none and all.
 */
#pragma once

#include <cstdint>

namespace game {

enum class MUSIC_TYPE : std::int32_t {
    NONE = 0,
    MUSIC_BACK = 10,
    ALL = 999999,
};

}  // namespace game
