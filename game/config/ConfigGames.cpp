#include "game/config/ConfigGames.h"

#include "game/config/ConfigMain.h"

namespace game {

void ConfigGames::Init() {
    if (isInit) return;
    isSound = ConfigMain::GetInt("isSound", 1) != 0;
    prevPlayCarID = ConfigMain::GetInt("prevPlayCarID", 1);
    isInit = true;
}

bool ConfigGames::IsSound() {
    Init();
    return isSound;
}

void ConfigGames::SetIsSound(bool value) {
    isSound = value;
    ConfigMain::SetIsPlaySfx(value);
    ConfigMain::SetIsPlayMusic(value);
    ConfigMain::isPlayVoice = value;
    ConfigMain::SetInt("isSound", value ? 1 : 0);
}

int ConfigGames::PrevPlayCarID() {
    Init();
    return prevPlayCarID;
}

void ConfigGames::SetPrevPlayCarID(int value) {
    Init();  // so that a later first read cannot replace the new value with the stored one
    prevPlayCarID = value;
    ConfigMain::SetInt("prevPlayCarID", value);
}

}  // namespace game
