#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "sdk/settings/AView.h"
#include "sdk/settings/IViewMain.h"

namespace tavik::setting {

class ButtonAudio;
class ViewLanguage;
class ViewParentControl;
class ViewPolicyAndTerms;

// The main view of the settings panel: the music and sound switches, the language, the privacy policy
// and terms, the maker's other games and site, and the way back to the game. It takes touches only once
// the parent gate has been answered, and not while an overlay is up.
class ViewMain : public AView, public IViewMain {
public:
    static constexpr float kFadeSpeed = 0.89f;  // the fade out takes about 1.1 s
    static constexpr int kGameScene = 2;

    engine::Ref<ViewParentControl> mc_parentControl;
    engine::Ref<ViewPolicyAndTerms> mc_policyAndTerms;
    engine::Ref<ViewLanguage> mc_language;
    engine::Ref<engine::GameObject> mh_transLanguage;  // the language button
    engine::Ref<engine::SpriteRenderer> mh_sprLaguage;
    float m_flagWidth = 0.2f;                          // the flag's width on the language button
    engine::Ref<ButtonAudio> mc_butMusic;
    engine::Ref<ButtonAudio> mc_butSound;
    engine::AnimationCurve mac_click;  // the press animation: scale over 0..1

    // The main view while the settings scene lives.
    static IViewMain* _get() { return mc_this; }
    ~ViewMain() override;

    void Init() override;
    void Show() override;
    void OnClick(Button* _button) override;
    // Shows the flag of that language on the language button and stores the choice.
    void SetLanguage(int _languageID);

    float GetClickTime(float _time) const override { return mac_click.Evaluate(_time); }
    void SetActive(bool _isAcctive) override { m_isActive = _isAcctive; }
    bool IsActive() const { return m_isActive; }
    void ExitScena() override;

protected:
    bool TakesTouches() const override { return m_isActive; }

private:
    static inline IViewMain* mc_this = nullptr;

    // Greys out the language button and makes it ignore touches.
    void DisableLanguageButton();
    void ShowFlag(int languageID);
    void ClickSwitch(ButtonAudio* button, bool isMusic);
    void OpenSite();
    engine::Routine IELoadNextScena();

    bool m_isActive = false;
};

}  // namespace tavik::setting
