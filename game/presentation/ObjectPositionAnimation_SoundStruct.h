#pragma once

#include "game/presentation/SOUND_TYPE.h"

namespace game {

// The sound of one show or hide movement; NONE plays nothing.
struct ObjectPositionAnimation_SoundStruct {
    SOUND_TYPE soundType = SOUND_TYPE::NONE;
    bool isPlayOnce = false;
};

}  // namespace game
