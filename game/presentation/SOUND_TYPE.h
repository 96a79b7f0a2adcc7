#pragma once

#include <cstdint>

namespace game {

// The sound effects. NONE plays nothing and matches any effect in queries; so does ALL.
enum class SOUND_TYPE : std::int32_t {
    NONE = 0,
    autodrying = 100,
    autowash = 101,
    beep = 102,
    button = 103,
    painting_brush = 104,
    painting_disk = 105,
    painting_sticker = 106,
    washing_brush = 107,
    washing_wisp = 108,
    car_move = 109,
    car_show_complete = 110,
    ALL = 999999,
};

}  // namespace game
