#pragma once

#include "game/presentation/MUSIC_TYPE.h"

#include <string>

namespace game {

// Resource names (under "Sounds/Music/") and base volume of the music.
class MusicDefine {
public:
    static std::string GetMusicStrByType(MUSIC_TYPE type) { return type == MUSIC_TYPE::MUSIC_BACK ? "0" : ""; }
    static float GetVolume(MUSIC_TYPE /*type*/) { return 1.0f; }
};

}  // namespace game
