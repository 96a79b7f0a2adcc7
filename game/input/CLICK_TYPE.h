#pragma once

#include <cstdint>

namespace game {

// When a button's click fires. ButtonGeneral exposes it as ButtonGeneral::CLICK_TYPE; it lives here because
// the press animation, which the button's header names, reads it too.
enum class CLICK_TYPE : std::int32_t {
    up = 0,    // when the finger is lifted over the button
    down = 1,  // as soon as the finger touches it
};

}  // namespace game
