/*
 * Identifies levels; as a change's target, Exit quits and None means no request.
 */
#pragma once

#include <cstdint>

namespace game {

enum class LEVEL_TYPE : std::int32_t {
    Exit = 0,
    Menu = 1,
    CarSelect = 10,
    Workshop_Wash = 20,
    Workshop_Paint = 21,
    Street = 30,
    Introduction = 40,
    Test = 999,
    None = 1000,
};

}  // namespace game
