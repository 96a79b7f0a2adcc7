/*
 * Runs the panel's main view: it sets up the overlays and switches, sends each button press to its
 * action, and fades out into the game scene. Init must come before Show, since the flag is looked
 * up in the table that the language overlay loads. Show leaves the view deaf to touches and brings
 * up the parent gate; touches are taken once SetActive(true) is called. Most actions are handed to
 * the button's Click as callbacks, which check through a reference that the view still exists.
 * Switch states and the language live in TavikSetting, not here.
 */
#include "sdk/settings/ViewMain.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "sdk/ads/entry/TavikSupport.h"
#include "sdk/settings/ButtonAudio.h"
#include "sdk/settings/SettingsPicture.h"
#include "sdk/settings/TavikSetting.h"
#include "sdk/settings/ViewLanguage.h"
#include "sdk/settings/ViewParentControl.h"
#include "sdk/settings/ViewPolicyAndTerms.h"

namespace tavik::setting {

ViewMain::~ViewMain() {
    if (mc_this == this) mc_this = nullptr;
}

void ViewMain::Init() {
    mc_this = this;
    if (mc_parentControl) mc_parentControl->Init();
    if (mc_policyAndTerms) mc_policyAndTerms->Init();
    if (mc_language) mc_language->Init();
    if (mc_butMusic) mc_butMusic->Init(TavikSetting::GetMusic());
    if (mc_butSound) mc_butSound->Init(TavikSetting::GetSound());
    // Asked only after the overlay's Init, which fills the count. With one language or none there
    // is nothing to choose, so the button is disabled.
    if (!mc_language || mc_language->_dbLanguageDataCount() <= 1) DisableLanguageButton();
    ReadPortrait();
    SetOrientation();
}

void ViewMain::Show() {
    // Reset on each showing, so an earlier answer to the gate does not carry over.
    m_isActive = false;
    gameObject()->SetActive(true);
    ShowFlag(TavikSetting::GetLanguage());
    if (mc_parentControl) mc_parentControl->Show();
}

void ViewMain::OnClick(Button* _button) {
    const engine::Ref<ViewMain> self(this);
    const EButtonType type = _button->_eButtonType();
    switch (type) {
        case EButtonType::Exit:
            _button->Click([self] {
                if (self) self->ExitScena();
            });
            break;
        case EButtonType::Music:
        case EButtonType::Sound:
            if (auto* audio = dynamic_cast<ButtonAudio*>(_button)) ClickSwitch(audio, type == EButtonType::Music);
            break;
        case EButtonType::Privacy:
        case EButtonType::Terms:
            _button->Click([self, type] {
                if (!self || !self->mc_policyAndTerms) return;
                // The type is set before showing because one overlay serves both the policy and
                // the terms.
                self->mc_policyAndTerms->SetType(type);
                self->mc_policyAndTerms->Show();
            });
            break;
        case EButtonType::Language:
            // The same limit as in Init: two languages are the least that open the overlay.
            if (!mc_language || mc_language->_dbLanguageDataCount() < 2) break;
            _button->Click([self] {
                if (self && self->mc_language) self->mc_language->Show();
            });
            break;
        case EButtonType::MoreGame:
            ads::sdk::TavikSupport::MoreGames();  // at once: the store takes over the screen anyway
            break;
        case EButtonType::GoToSite:
            _button->Click([self] {
                if (self) self->OpenSite();
            });
            break;
        default:
            break;
    }
}

void ViewMain::ClickSwitch(ButtonAudio* button, bool isMusic) {
    // The new state is worked out once, at the press, and given both to the callback that stores
    // it and to the button, so the two agree.
    const bool status = !(isMusic ? TavikSetting::GetMusic() : TavikSetting::GetSound());
    button->Click(
        [isMusic, status] {
            if (isMusic) TavikSetting::SetMusic(status);
            else TavikSetting::SetSound(status);
        },
        status);
}

void ViewMain::OpenSite() {
    const std::string site = ads::sdk::TavikSupport::_urlYourSite();
    if (site.empty()) {
        engine::Log::Warning("The maker's site address is not set; the site is not opened");
        return;
    }
    engine::Application::OpenURL(site);
}

void ViewMain::SetLanguage(int _languageID) {
    ShowFlag(_languageID);
    TavikSetting::SetLanguage(_languageID);
}

void ViewMain::ShowFlag(int languageID) {
    if (!mh_sprLaguage || !mc_language) return;
    // A language that is not in the table gives a null sprite here.
    SettingsPicture::Show(mh_sprLaguage.get(), mc_language->GetLanguageIcon(languageID), m_flagWidth);
}

void ViewMain::DisableLanguageButton() {
    if (!mh_transLanguage) return;
    SettingsPicture::Tint(mh_transLanguage.get(), TavikSetting::GetColor(false));
    // Colliders on inactive children are included, so they stay disabled if such a child is
    // activated later.
    for (engine::Collider2D* c : mh_transLanguage->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
}

void ViewMain::ExitScena() { StartRoutine("IELoadNextScena", IELoadNextScena()); }

engine::Routine ViewMain::IELoadNextScena() {
    TavikSetting* setting = TavikSetting::_get();
    const engine::Ref<engine::SpriteRenderer> fader = setting != nullptr ? setting->_fader() : nullptr;
    float alpha = 0.0f;
    if (fader) {
        // The alpha is set to 0 before the object is activated, so that the fader does not appear
        // opaque for a frame; its colour is kept.
        engine::Color c = fader->color();
        c.a = alpha;
        fader->SetColor(c);
        fader->gameObject()->SetActive(true);
    }
    // The count runs even without a fader, so the scene change comes after the same delay. At 60
    // frames a second each step is about 0.0148, which makes 68 frames.
    while (alpha < 1.0f) {
        co_await engine::WaitForFrames{1};
        alpha += engine::Time::deltaTime() * kFadeSpeed;
        if (fader) {
            engine::Color c = fader->color();
            // The last step can overshoot, so the alpha shown is held at 1: 0.99 + 0.0148 would
            // give 1.0048.
            c.a = alpha < 1.0f ? alpha : 1.0f;
            fader->SetColor(c);
        }
    }
    // Reached only when the count is at 1 or more, so the scene changes behind a fully opaque
    // fader if there is one.
    engine::SceneManager::LoadScene(kGameScene);
}

}  // namespace tavik::setting
