#pragma once

#include "game/config/ConfigGames.h"
#include "game/config/ConfigMain.h"

namespace testing_support {

// The game's sound switches as a new process has them, with no audio controller listening.
inline void ResetConfigSwitches() {
    using game::ConfigGames;
    using game::ConfigMain;
    ConfigMain::isSound = ConfigMain::isPlayMusic = ConfigMain::isPlayVoice = ConfigMain::isPlaySfx = true;
    ConfigMain::isInit = false;
    ConfigMain::OnConfigMain_PlayMusicChanged = nullptr;
    ConfigMain::OnConfigMain_PlaySfxChanged = nullptr;
    ConfigGames::isSound = true;
    ConfigGames::isInit = false;
}

}  // namespace testing_support
