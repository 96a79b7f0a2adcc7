/*
 * Plays each slide of a pop-up as one routine: Show and Hide fade the sounds and start
 * OnMoveUpdate, which calls the start hooks, moves the panel and the veil together frame by frame
 * and ends in OnShowComplete or OnHideComplete. Init has to come first, since it wires the buttons
 * and parks the panel. The static isPopUpShow is shared by all pop-ups; it is set at once by Show
 * but cleared only when a hiding slide has ended.
 */
#include "game/presentation/popup/PopUp_General.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/presentation/AudioController.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/popup/PopUp_Manager.h"

#include <algorithm>

namespace game {
namespace {
constexpr const char* kMoveUpdate = "OnMoveUpdate";
}

void PopUp_General::Init() {
    // Runs ahead of the loop, so a derived pop-up can still add buttons to the list here and have
    // them wired.
    Init_Virtual();
    const engine::Ref<PopUp_General> self(this);
    for (const engine::Ref<PopUp_Button>& ref : list_PopUpButtons) {
        PopUp_Button* button = ref.get();
        if (button == nullptr) continue;
        button->InitPopUpButton();
        button->OnButtonsGeneral_Click = [self, ref](ButtonGeneral*) {
            if (self && ref) self->OnButtons_Click(ref.get());
        };
    }
    SetVeilAlpha(0.0f);
    if (popupContainerTransform) popupContainerTransform->SetPosition(GetWndPos(MOVE_EVENT_TYPE::hide, false));
    gameObject()->SetActive(false);
}

void PopUp_General::Show() {
    buttonTap = nullptr;
    isAudioFadeOut = true;
    isPopUpShow = true;
    // The sounds go on playing, silent, while the pop-up is up.
    AudioController::Instance()->FadeAll(FADE_TYPE::fadeOut, move_time);
    gameObject()->SetActive(true);
    StartSlide({GetWndPos(MOVE_EVENT_TYPE::show, true).y, GetWndPos(MOVE_EVENT_TYPE::show, false).y, engine::EaseType::easeOutBack,
                MOVE_EVENT_TYPE::show});
}

void PopUp_General::Hide() {
    if (isAudioFadeOut) AudioController::Instance()->FadeAll(FADE_TYPE::fadeIn, move_time);
    StartSlide({GetWndPos(MOVE_EVENT_TYPE::hide, true).y, GetWndPos(MOVE_EVENT_TYPE::hide, false).y, engine::EaseType::easeInBack,
                MOVE_EVENT_TYPE::hide});
}

void PopUp_General::AddEventListener(PopUp_Manager* _manager) { manager = _manager; }

// In from above (the panel's bottom edge at the view's height) to the middle, and out from the middle
// to below (its top edge at minus the view's height); the camera stands at y = 0.
engine::Vector3 PopUp_General::GetWndPos(MOVE_EVENT_TYPE eType, bool isStart) {
    // With a view 2 high and a centred panel 1 high, showing runs from 2 + 0.5 = 2.5 to 0 and
    // hiding from 0 to -0.5 - 2 = -2.5.
    engine::Vector3 pos = popupContainerTransform ? popupContainerTransform->position() : engine::Vector3::zero();
    const float h = UsefulFeatures::CameraSize().y;
    auto distance = [&](float b) { return script_objectSizeGetter ? script_objectSizeGetter->GetLocalDistance(0.0f, b).y : 0.0f; };
    if (eType == MOVE_EVENT_TYPE::show) pos.y = isStart ? h + distance(-1.0f) : 0.0f;
    else pos.y = isStart ? 0.0f : distance(1.0f) - h;
    return pos;
}

void PopUp_General::OnButtons_Click(PopUp_Button* self) {
    buttonTap = self;
    const PopUp_Button::BUTTON_TYPE type = self->buttonType;
    // Leaving for the menu or back to the game keeps the sounds faded.
    if (type == PopUp_Button::BUTTON_TYPE::menu || type == PopUp_Button::BUTTON_TYPE::resume) isAudioFadeOut = false;
    // isAudioFadeOut must be settled before this, because both branches hide by default and Hide
    // reads it to decide on the sounds.
    if (type == PopUp_Button::BUTTON_TYPE::close) OnButtonClose_Tap();
    else OnButtons_Click_Virtual();
}

void PopUp_General::OnShowComplete() {
    OnShowComplete_Virtual();
    OnShowComplete_Event();
}

void PopUp_General::OnHideComplete() {
    OnHideComplete_Virtual();
    gameObject()->SetActive(false);
    // Cleared before the two hooks below, so whatever they run already finds no pop-up up.
    isPopUpShow = false;
    OnGameResume();
    OnHideComplete_Event();
}

void PopUp_General::OnUpdateContainerPosition(engine::Vector3 pos) {
    if (popupContainerTransform) popupContainerTransform->SetPosition(pos);
}

void PopUp_General::StartSlide(PopUp_General_Params params) {
    // Both directions share one routine name. A slide stopped here never reaches its complete
    // hook.
    StopRoutine(kMoveUpdate);
    StartRoutine(kMoveUpdate, OnMoveUpdate(params));
}

void PopUp_General::SetVeilAlpha(float alpha) {
    if (fadeSpriteRenderer) fadeSpriteRenderer->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

// The parameters come by value because the routine outlives the call that starts it and needs its
// own copy.
engine::Routine PopUp_General::OnMoveUpdate(PopUp_General_Params params) {
    const bool isShow = params.met == MOVE_EVENT_TYPE::show;
    const float alphaFrom = isShow ? 0.0f : fade_value;
    const float alphaTo = isShow ? fade_value : 0.0f;
    if (isShow) {
        OnSound_Show();
        OnShowStart_Virtual();
        OnShowStart_Event();
    } else {
        OnSound_Hide();
        OnHideStart_Virtual();
        OnHideStart_Event();
    }
    float elapsed = 0.0f;
    while (elapsed < move_time) {
        elapsed += engine::Time::deltaTime();
        // The clamp makes the last step land exactly on y_to: 0.81 of 0.8 seconds counts as 1, not
        // 1.01. This needs a move_time above 0, or the loop places nothing.
        const float p = std::clamp(elapsed / move_time, 0.0f, 1.0f);
        const float z = popupContainerTransform ? popupContainerTransform->position().z : 0.0f;
        OnUpdateContainerPosition({0.0f, engine::Ease::Evaluate(params.easeType, params.y_from, params.y_to, p), z});
        // The veil follows plain time, not the ease, so the panel's overshoot never shows in it;
        // halfway in, alpha is 0.4.
        SetVeilAlpha(alphaFrom + (alphaTo - alphaFrom) * p);
        co_await engine::WaitForFrames{1};
    }
    if (isShow) OnShowComplete();
    else OnHideComplete();
}

}  // namespace game
