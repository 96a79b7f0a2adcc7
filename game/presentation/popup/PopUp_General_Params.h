#pragma once

#include "engine/tween/Ease.h"
#include "game/presentation/popup/MOVE_EVENT_TYPE.h"

namespace game {

// One slide of a pop-up's panel: from which height to which, with which ease, in or out.
struct PopUp_General_Params {
    float y_from = 0.0f;
    float y_to = 0.0f;
    engine::EaseType easeType = engine::EaseType::linear;
    MOVE_EVENT_TYPE met = MOVE_EVENT_TYPE::show;
};

}  // namespace game
