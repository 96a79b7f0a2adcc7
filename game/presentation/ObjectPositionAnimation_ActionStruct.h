#pragma once

#include "engine/tween/Ease.h"

namespace game {

// One show or hide movement: its speed (world or scale units per second), its delay and its ease.
struct ObjectPositionAnimation_ActionStruct {
    float speedValue = 1.0f;
    float delay = 0.0f;
    engine::EaseType easeType = engine::EaseType::linear;
};

}  // namespace game
