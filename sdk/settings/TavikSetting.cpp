/*
 * Opens the settings panel when its component wakes and keeps the player's three choices in the
 * preference store. The switches and the language share one pattern: a read finds its key or first
 * stores a default, and each write goes through Store, which saves at once. The default language
 * comes from the table that ViewLanguage reads, matched against the device's language.
 */
#include "sdk/settings/TavikSetting.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "sdk/settings/SystemLanguage.h"
#include "sdk/settings/ViewLanguage.h"
#include "sdk/settings/ViewMain.h"

namespace tavik::setting {

void TavikSetting::Awake() {
    mc_this = this;
    const engine::Camera* camera = engine::Camera::main();
    // The view's whole width: twice the distance to its left edge (the screen's first pixel corner).
    m_widthF = camera != nullptr ? -2.0f * camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x : 0.0f;
    GetLanguage();  // so that the language key exists
    if (!mc_main) return;
    // Init comes first because it loads the language table and its flags, which Show then needs
    // for the flag of the stored language.
    mc_main->Init();
    mc_main->Show();
}

TavikSetting::~TavikSetting() {
    // Only the instance that is still registered clears the pointer, so a late destruction does
    // not unregister a newer panel.
    if (mc_this == this) mc_this = nullptr;
}

engine::Color TavikSetting::GetColor(bool _status) {
    return _status ? engine::Color(0.259f, 0.796f, 0.435f, 1.0f) : engine::Color(0.773f, 0.8f, 0.831f, 1.0f);
}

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
    // GetLanguage stores this Unknown too; ViewLanguage::LoadLanguage replaces it once a table
    // with entries is there.
    if (!languages || languages->empty()) return SystemLanguage::Unknown;
    const int system = engine::DeviceInfo::systemLanguage();
    // An unknown device language is not searched for, even if the table lists that number; the
    // first entry is used instead.
    if (system != SystemLanguage::Unknown)
        for (const dbLanguageData& language : *languages)
            if (language._languageID() == system) return system;
    return languages->front()._languageID();
}

}  // namespace tavik::setting
