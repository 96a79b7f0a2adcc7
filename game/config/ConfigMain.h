#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The game's own audio switches, kept in the preference store. The audio controller consults them for
// every new sound and listens to the music and sound-effect switches to turn playing sounds up or down.
class ConfigMain {
public:
    static inline bool isSound = true;
    static inline bool isPlayMusic = true;
    static inline bool isPlayVoice = true;
    static inline bool isPlaySfx = true;
    static inline bool isInit = false;
    static inline std::string currentLanguage = "en";

    // Receivers of the music and sound-effect switches (the audio controller); empty means none.
    static inline std::function<void(bool)> OnConfigMain_PlayMusicChanged;
    static inline std::function<void(bool)> OnConfigMain_PlaySfxChanged;

    static void Init();

    static bool IsSound();
    static void SetIsSound(bool value);
    static bool IsPlayMusic();
    static void SetIsPlayMusic(bool value);
    static bool IsPlaySfx() { return isPlaySfx; }
    static void SetIsPlaySfx(bool value);
    static bool IsPlayVoice() { return isPlayVoice; }
    static void SetIsPlayVoice(bool value) { isPlayVoice = value; }
    static const std::string& CurrentLanguage() { return currentLanguage; }

    // Store and save at once.
    static void SetInt(const std::string& key, std::int32_t val);
    static void SetFloat(const std::string& key, float val);
    static std::int32_t GetInt(const std::string& key, std::int32_t defVal);
    static float GetFloat(const std::string& key, float defVal);
};

}  // namespace game
