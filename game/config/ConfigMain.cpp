#include "game/config/ConfigMain.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {

void ConfigMain::Init() {
    if (isInit) return;
    isInit = true;
    // Only the master switch itself is read here. Pushing it onto music and effects would override the
    // settings panel's switches, which the audio controller has copied in and which govern at start.
    isSound = GetInt("IsSound", 1) != 0;
}

bool ConfigMain::IsSound() {
    Init();
    return isSound;
}

void ConfigMain::SetIsSound(bool value) {
    isSound = value;
    SetIsPlaySfx(value);
    SetIsPlayMusic(value);
    SetInt("IsSound", value ? 1 : 0);
}

bool ConfigMain::IsPlayMusic() {
    Init();
    return isPlayMusic;
}

void ConfigMain::SetIsPlayMusic(bool value) {
    isPlayMusic = value;
    if (OnConfigMain_PlayMusicChanged) OnConfigMain_PlayMusicChanged(value);
}

void ConfigMain::SetIsPlaySfx(bool value) {
    isPlaySfx = value;
    if (OnConfigMain_PlaySfxChanged) OnConfigMain_PlaySfxChanged(value);
}

void ConfigMain::SetInt(const std::string& key, std::int32_t val) {
    engine::PlayerPrefs::SetInt(key, val);
    engine::PlayerPrefs::Save();
}

void ConfigMain::SetFloat(const std::string& key, float val) {
    engine::PlayerPrefs::SetFloat(key, val);
    engine::PlayerPrefs::Save();
}

std::int32_t ConfigMain::GetInt(const std::string& key, std::int32_t defVal) { return engine::PlayerPrefs::GetInt(key, defVal); }

float ConfigMain::GetFloat(const std::string& key, float defVal) { return engine::PlayerPrefs::GetFloat(key, defVal); }

}  // namespace game
