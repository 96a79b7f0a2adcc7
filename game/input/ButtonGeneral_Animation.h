#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Behaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "game/input/ButtonGeneral_IdleAnimation.h"

namespace game {

class ButtonGeneral;

// A button's press: it grows while held and shrinks back on release, or, for a button that clicks on
// touch, plays a pulse along its curve; the click fires from here when the press completes.
class ButtonGeneral_Animation : public engine::Behaviour {
public:
    static constexpr float touch_speed = 4.0f;  // divides the press and release times

    engine::Ref<engine::Transform> containerTransform;
    engine::AnimationCurve touchDownCurve;
    engine::Ref<ButtonGeneral_IdleAnimation> script_IdleAnimation;
    float touchScaleKoeff = 1.1f;
    float animationCurveKoeff = 1.0f;
    engine::Ref<ButtonGeneral> buttonGeneral;

    void Init(ButtonGeneral* _buttonGeneral);
    void SetIdleAnimation(ButtonGeneral_IdleAnimation::IDLE_SIDE idleSide);

    // The button's touches.
    void OnTouchDown();
    void OnTouchUp();
    void OnTouchUpOutside();

private:
    static constexpr float kClickTime = 0.5f;

    void StopAllAnimation();
    void StartRelease(bool isComplete);
    // The idle animation breathes again, then the click.
    void OnPressComplete();
    bool IsClickOnDown() const;
    engine::Routine OnAnimation_TouchDown();
    engine::Routine OnAnimation_TouchUp(bool isComplete);
    engine::Routine OnAnimation_Click();
    // Scales the container from its present x and y to `target`; a release that completes clicks on its
    // first step, and any release ends with the idle animation breathing again.
    engine::Routine ScaleTo(float target, bool isRelease, bool isComplete);
};

}  // namespace game
