#pragma once

#include <cstdint>

namespace game {

// Whether a held-touch event is sent before or after the held objects were moved and updated.
enum class EVENT_SENDING_POSITION : std::int32_t {
    update_start = 0,
    update_end = 1,
};

}  // namespace game
