#pragma once

#include <cstdint>

namespace game {

// The group of a touch object: groups are locked together and removed together.
enum class TOUCH_OBJECT_TAG : std::int32_t {
    none = 0,
    def = 100,
    popup = 200,
    ui = 300,
    all = 9999,  // when locking: def, popup and ui together; removal by tag does not expand it
};

}  // namespace game
