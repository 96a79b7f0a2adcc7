#pragma once

#include <string>

namespace tavik::setting {

// The settings panel's own switches in the preference store: music, sound effects and the language.
// Static, so the game reads them whether or not the settings scene is loaded.
class TavikSetting {
public:
    static inline const std::string mk_music = "mk_musicTavikSetting";
    static inline const std::string mk_sound = "mk_soundTavikSetting";
    static inline const std::string mk_language = "mk_languageTavikSetting";

    // On unless switched off; a first read stores "on".
    static bool GetMusic();
    static bool GetSound();
    static void SetMusic(bool _status);
    static void SetSound(bool _status);
    // The stored language number; on a first read it is chosen from the language table and stored.
    static int GetLanguage();
    static void SetLanguage(int _languageID);

private:
    static bool GetSwitch(const std::string& key);
    static void Store(const std::string& key, int value);
    static int DefaultLanguage();
};

}  // namespace tavik::setting
