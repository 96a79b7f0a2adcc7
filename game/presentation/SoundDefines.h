#pragma once

#include "game/presentation/SOUND_TYPE.h"

#include <string>

namespace game {

// Resource names (under "Sounds/Effects/") and base volume of the sound effects.
class SoundDefines {
public:
    // "" for NONE, ALL and any value without an effect.
    static std::string GetSoundStrByType(SOUND_TYPE type);
    static float GetVolume(SOUND_TYPE /*type*/) { return 1.0f; }
};

}  // namespace game
