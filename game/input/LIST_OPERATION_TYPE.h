#pragma once

#include <cstdint>

namespace game {

// The kinds of change to the touch controller's watch list.
enum class LIST_OPERATION_TYPE : std::int32_t {
    add_object = 0,
    remove_object = 1,
    remove_object_bytag = 2,
    clear_all = 3,
    objects_lock = 4,       // never requested; does nothing
    reset_all_touches = 5,  // never requested; does nothing
};

}  // namespace game
