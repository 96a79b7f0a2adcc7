#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace tavik::setting {

class ViewMain;

// The settings panel's entry in its scene, and its own switches in the preference store: music, sound
// effects and the language. The switches are static, so the game reads them whether or not the settings
// scene is loaded.
class TavikSetting : public engine::Component {
public:
    static inline const std::string mk_music = "mk_musicTavikSetting";
    static inline const std::string mk_sound = "mk_soundTavikSetting";
    static inline const std::string mk_language = "mk_languageTavikSetting";

    engine::Ref<ViewMain> mc_main;
    engine::Ref<engine::SpriteRenderer> mh_fader;  // covers the screen for the fade on leaving

    // On unless switched off; a first read stores "on".
    static bool GetMusic();
    static bool GetSound();
    static void SetMusic(bool _status);
    static void SetSound(bool _status);
    // The stored language number; on a first read it is chosen from the language table and stored.
    static int GetLanguage();
    static void SetLanguage(int _languageID);
    // The "on" green, or the "off" grey that also marks a disabled button.
    static engine::Color GetColor(bool _status);

    static TavikSetting* _get() { return mc_this; }
    engine::SpriteRenderer* _fader() const { return mh_fader.get(); }
    // The width of the camera's view in world units, read when the panel opened.
    static float _widthF() { return m_widthF; }

    // Opening the panel: the main view, with the parent gate coming up over it.
    void Awake() override;
    ~TavikSetting() override;

private:
    static bool GetSwitch(const std::string& key);
    static void Store(const std::string& key, int value);
    static int DefaultLanguage();

    static inline TavikSetting* mc_this = nullptr;
    static inline float m_widthF = 0.0f;
};

}  // namespace tavik::setting
