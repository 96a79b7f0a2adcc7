/*
 * Passes a button's touches and show/hide events on to its animations, the tap sound, the subclass
 * hooks and the owner's callbacks. Init ties the show/hide animation to the private handlers. The
 * end of a show puts the touch object on the touch controller's watch list, and Hide asks for its
 * removal before the hide animation starts. Touches go to the press animation, which calls
 * OnClick_Complete back when a press completes; without one, a touch up clicks directly.
 */
#include "game/input/ButtonGeneral.h"

#include "game/input/TouchController.h"
#include "game/presentation/AudioController.h"

namespace game {

ObjectAnimation::OBJECT_STATE ButtonGeneral::ButtonState() const {
    return script_ObjectAnimation ? script_ObjectAnimation->ObjectState() : ObjectAnimation::OBJECT_STATE::show;
}

void ButtonGeneral::Init() {
    if (script_Animation) script_Animation->Init(this);
    if (ObjectAnimation* animation = script_ObjectAnimation.get()) {
        // The animation may outlive this button, so its callbacks hold a Ref and not the button itself.
        const engine::Ref<ButtonGeneral> self(this);
        // Adapts a member handler to the animation's callback type. The lambda copies `self` and
        // `handler`, so it stays valid after Init has returned.
        auto forward = [self](void (ButtonGeneral::*handler)()) {
            return [self, handler](ObjectAnimation*) {
                if (self) (self.get()->*handler)();
            };
        };
        animation->OnObjectAnimation_ShowStart = forward(&ButtonGeneral::OnObjectAnimation_ShowStart);
        animation->OnObjectAnimation_HideStart = forward(&ButtonGeneral::OnObjectAnimation_HideStart);
        animation->OnObjectAnimation_HideComplete = forward(&ButtonGeneral::OnObjectAnimation_HideComplete);
        animation->OnObjectAnimation_ShowComplete = forward(&ButtonGeneral::OnObjectAnimation_ShowComplete);
        animation->Init();
    }
    // Comes last, so a subclass finds both animations initialised and wired.
    Init_Virtual();
}

void ButtonGeneral::Show() {
    if (script_ObjectAnimation) script_ObjectAnimation->Show();
}

void ButtonGeneral::Hide() {
    if (TouchController* touches = TouchController::instance; touches != nullptr && script_TouchObject)
        touches->RemoveObject(script_TouchObject.get());
    if (script_ObjectAnimation) script_ObjectAnimation->Hide();
}

ButtonGeneral_IdleAnimation* ButtonGeneral::IdleAnimation() const {
    return script_Animation ? script_Animation->script_IdleAnimation.get() : nullptr;
}

void ButtonGeneral::Call(const ButtonCallback& callback, ButtonGeneral* button) {
    if (!callback) return;
    const ButtonCallback copy = callback;  // the owner may replace it while it runs
    // An empty std::function would throw when called, hence the check above.
    copy(button);
}

void ButtonGeneral::OnObjectAnimation_ShowStart() { OnObjectAnimation_ShowStart_Virtual(); }

void ButtonGeneral::OnObjectAnimation_ShowComplete() {
    OnObjectAnimation_ShowComplete_Virtual();
    // AddObject queues the object, and the worker skips one that is already on the list, so
    // repeated shows leave a single entry.
    if (TouchController* touches = TouchController::instance; touches != nullptr && script_TouchObject)
        touches->AddObject(script_TouchObject.get());
    if (ButtonGeneral_IdleAnimation* idle = IdleAnimation()) idle->IdleStart(idle->idleSideStart);
    Call(OnButtonsGeneral_ShowComplete, this);
}

void ButtonGeneral::OnObjectAnimation_HideStart() {
    // The breathing is sent back to rest before the subclass hook runs.
    if (ButtonGeneral_IdleAnimation* idle = IdleAnimation()) idle->IdleStop(ButtonGeneral_IdleAnimation::IDLE_SIDE::center);
    OnObjectAnimation_HideStart_Virtual();
}

void ButtonGeneral::OnObjectAnimation_HideComplete() {
    OnObjectAnimation_HideComplete_Virtual();
    Call(OnButtonsGeneral_HideComplete, this);
}

void ButtonGeneral::OnClick_Complete() {
    // Asked for before the hook, because a hook such as ButtonSound's changes the sound setting.
    AudioController::Instance()->PlaySound(soundTypeTap);
    OnClick_Complete_Virtual();
    Call(OnButtonsGeneral_Click, this);
}

void ButtonGeneral::OnTouch_Down(TouchObject* /*obj*/, const std::vector<engine::Touch>& /*touches*/) {
    if (script_Animation) script_Animation->OnTouchDown();
}

void ButtonGeneral::OnTouch_Up(TouchObject* /*obj*/, const std::vector<engine::Touch>& /*touches*/) {
    // With a press animation the click arrives through its OnPressComplete; clicking here too
    // would click twice. Without one, clickType plays no part.
    if (script_Animation) script_Animation->OnTouchUp();
    else OnClick_Complete();
}

void ButtonGeneral::OnTouch_UpOutside(TouchObject* /*obj*/, const std::vector<engine::Touch>& /*touches*/) {
    if (script_Animation) script_Animation->OnTouchUpOutside();
}

void ButtonGeneral::OnTouch_UpUniversal(TouchObject* /*obj*/, const std::vector<engine::Touch>& /*touches*/) {}

}  // namespace game
