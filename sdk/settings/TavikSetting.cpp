#include "sdk/settings/TavikSetting.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/settings/SystemLanguage.h"
#include "sdk/settings/ViewLanguage.h"

namespace tavik::setting {

bool TavikSetting::GetMusic() { return GetSwitch(mk_music); }

bool TavikSetting::GetSound() { return GetSwitch(mk_sound); }

void TavikSetting::SetMusic(bool _status) { Store(mk_music, _status ? 1 : 0); }

void TavikSetting::SetSound(bool _status) { Store(mk_sound, _status ? 1 : 0); }

int TavikSetting::GetLanguage() {
    if (engine::PlayerPrefs::HasKey(mk_language)) return engine::PlayerPrefs::GetInt(mk_language);
    const int language = DefaultLanguage();
    Store(mk_language, language);
    return language;
}

void TavikSetting::SetLanguage(int _languageID) { Store(mk_language, _languageID); }

bool TavikSetting::GetSwitch(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) Store(key, 1);
    return engine::PlayerPrefs::GetInt(key, 1) != 0;
}

void TavikSetting::Store(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

int TavikSetting::DefaultLanguage() {
    const auto languages = ViewLanguage::GetdbLanguageData();
    if (!languages || languages->empty()) return SystemLanguage::Unknown;
    const int system = engine::DeviceInfo::systemLanguage();
    if (system != SystemLanguage::Unknown)
        for (const dbLanguageData& language : *languages)
            if (language._languageID() == system) return system;
    return languages->front()._languageID();
}

}  // namespace tavik::setting
