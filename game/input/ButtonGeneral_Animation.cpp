/*
 * Runs a button's press as routines that write the container's scale, and fires the click from
 * them. A touch down starts either the growth or, for a button that clicks on touch, the whole
 * pulse; a release shrinks the container back and clicks only if it came over the button. Each new
 * step first stops the running routines and sends the idle animation to rest, since two routines
 * would fight over the same scale.
 */
#include "game/input/ButtonGeneral_Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "game/input/ButtonGeneral.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
constexpr const char* kTouchDown = "OnAnimation_TouchDown";
constexpr const char* kTouchUp = "OnAnimation_TouchUp";
constexpr const char* kClick = "OnAnimation_Click";
}  // namespace

using IDLE_SIDE = ButtonGeneral_IdleAnimation::IDLE_SIDE;

void ButtonGeneral_Animation::Init(ButtonGeneral* _buttonGeneral) {
    buttonGeneral = _buttonGeneral;
    if (script_IdleAnimation) script_IdleAnimation->Init();
}

void ButtonGeneral_Animation::SetIdleAnimation(IDLE_SIDE idleSide) {
    if (script_IdleAnimation) script_IdleAnimation->IdleStart(idleSide);
}

// Without a button this is false, so the press plays as one that clicks on release.
bool ButtonGeneral_Animation::IsClickOnDown() const { return buttonGeneral && buttonGeneral->clickType == CLICK_TYPE::down; }

void ButtonGeneral_Animation::OnTouchDown() {
    StopAllAnimation();
    if (IsClickOnDown()) StartRoutine(kClick, OnAnimation_Click());
    else StartRoutine(kTouchDown, OnAnimation_TouchDown());
}

void ButtonGeneral_Animation::OnTouchUp() {
    // The pulse started on touch down is the entire press; stopping it here would leave the
    // container at a half-way scale.
    if (IsClickOnDown()) return;
    StopAllAnimation();
    StartRelease(true);
}

void ButtonGeneral_Animation::OnTouchUpOutside() {
    if (IsClickOnDown()) return;
    StopAllAnimation();
    StartRelease(false);
}

// An inactive button neither shrinks back nor clicks.
void ButtonGeneral_Animation::StartRelease(bool isComplete) {
    if (gameObject()->activeInHierarchy()) StartRoutine(kTouchUp, OnAnimation_TouchUp(isComplete));
}

void ButtonGeneral_Animation::StopAllAnimation() {
    if (script_IdleAnimation) script_IdleAnimation->IdleStop(IDLE_SIDE::center);
    StopRoutine(kTouchDown);
    StopRoutine(kTouchUp);
    StopRoutine(kClick);
}

void ButtonGeneral_Animation::OnPressComplete() {
    SetIdleAnimation(IDLE_SIDE::center);
    if (buttonGeneral) buttonGeneral->OnClick_Complete();
}

engine::Routine ButtonGeneral_Animation::OnAnimation_TouchDown() { return ScaleTo(touchScaleKoeff, false, false); }

engine::Routine ButtonGeneral_Animation::OnAnimation_TouchUp(bool isComplete) { return ScaleTo(1.0f, true, isComplete); }

// The time follows the press time of the original design: from rest a press lasts 0.25 s and a release
// from a full press 0.225 s.
engine::Routine ButtonGeneral_Animation::ScaleTo(float target, bool isRelease, bool isComplete) {
    if (!containerTransform) co_return;
    const engine::Vector3 start = containerTransform->localScale();
    const float d = std::max(std::fabs(target - start.x), std::fabs(target - start.y));
    // With d = 0.1, growing to 1.1 takes (1.1 - 0.1) / 4 = 0.25 s and shrinking to 1.0 takes (1.0
    // - 0.1) / 4 = 0.225 s. From 1.05 back to 1.0, d is 0.05 and the time 0.2375 s.
    const float duration = std::fabs(target - d) / touch_speed;
    // Placed before the first wait, so the click does not wait for the shrinking.
    if (isComplete) OnPressComplete();
    float elapsed = 0.0f;
    do {
        co_await engine::WaitForFrames{1};
        // The container may have been destroyed during the wait.
        if (!containerTransform) co_return;
        elapsed += engine::Time::deltaTime();
        const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        containerTransform->SetLocalScale({engine::Ease::Evaluate(engine::EaseType::easeInOutSine, start.x, target, t),
                                           engine::Ease::Evaluate(engine::EaseType::easeInOutSine, start.y, target, t), 1.0f});
    } while (elapsed < duration);
    // A release outside gets its breathing back only here; a completed one has had it since the
    // click.
    if (isRelease) SetIdleAnimation(IDLE_SIDE::center);
}

engine::Routine ButtonGeneral_Animation::OnAnimation_Click() {
    OnPressComplete();
    float elapsed = 0.0f;
    do {
        co_await engine::WaitForFrames{1};
        if (!containerTransform) co_return;
        elapsed += engine::Time::deltaTime();
        // The clamp makes the last step, say at 0.51 s, read the curve at exactly 1, so the
        // container ends at scale 1 only if the curve ends at 0.
        const float c = touchDownCurve.Evaluate(std::clamp(elapsed / kClickTime, 0.0f, 1.0f));
        const float scale = 1.0f + c * animationCurveKoeff;
        containerTransform->SetLocalScale({scale, scale, 1.0f});
    } while (elapsed < kClickTime);
}

}  // namespace game
