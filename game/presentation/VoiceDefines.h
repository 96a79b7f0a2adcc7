#pragma once

#include "game/presentation/VOICE_TYPE.h"

#include <string>

namespace game {

// Voices are quieter than the rest; none has a clip.
class VoiceDefines {
public:
    static std::string GetVoiceStrByType(VOICE_TYPE /*type*/) { return ""; }
    static float GetVolume(VOICE_TYPE /*type*/) { return 0.85f; }
};

}  // namespace game
