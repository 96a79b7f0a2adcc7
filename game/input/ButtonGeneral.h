#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/input/ButtonGeneral_Animation.h"
#include "game/input/CLICK_TYPE.h"
#include "game/input/ITouchObject_Down.h"
#include "game/input/ITouchObject_Up.h"
#include "game/input/TouchObject.h"
#include "game/presentation/ObjectAnimation.h"
#include "game/presentation/SOUND_TYPE.h"

#include <functional>

namespace game {

// An on-screen button: it receives its touch object's down and up events, plays its press animation and
// tap sound and calls its click callback. With a show/hide animation it can be pressed only from the end
// of its show until its hide starts.
class ButtonGeneral : public engine::Component, public ITouchObject_Down, public ITouchObject_Up {
public:
    using CLICK_TYPE = game::CLICK_TYPE;
    using ButtonCallback = std::function<void(ButtonGeneral*)>;

    ButtonCallback OnButtonsGeneral_Click;
    ButtonCallback OnButtonsGeneral_ShowComplete;
    ButtonCallback OnButtonsGeneral_HideComplete;
    CLICK_TYPE clickType = CLICK_TYPE::up;
    SOUND_TYPE soundTypeTap = SOUND_TYPE::NONE;
    engine::Ref<ButtonGeneral_Animation> script_Animation;
    engine::Ref<TouchObject> script_TouchObject;
    engine::Ref<ObjectAnimation> script_ObjectAnimation;
    ObjectAnimation::OBJECT_STATE buttonState = ObjectAnimation::OBJECT_STATE::hide;  // declared, not used

    // The show/hide state, or show for a button without a show/hide animation.
    ObjectAnimation::OBJECT_STATE ButtonState() const;

    void Init();
    void Show();
    // Not pressable from here on.
    void Hide();
    // The click: the tap sound, the subclass's part, then the owner's callback.
    void OnClick_Complete();

    void OnTouch_Down(TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_Up(TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_UpOutside(TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_UpUniversal(TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    virtual void OnObjectAnimation_HideComplete_Virtual() {}
    virtual void OnObjectAnimation_ShowComplete_Virtual() {}
    virtual void OnObjectAnimation_HideStart_Virtual() {}
    virtual void OnObjectAnimation_ShowStart_Virtual() {}
    virtual void OnClick_Complete_Virtual() {}
    virtual void Init_Virtual() {}

private:
    void OnObjectAnimation_ShowStart();
    void OnObjectAnimation_ShowComplete();
    void OnObjectAnimation_HideStart();
    void OnObjectAnimation_HideComplete();
    ButtonGeneral_IdleAnimation* IdleAnimation() const;
    static void Call(const ButtonCallback& callback, ButtonGeneral* button);
};

}  // namespace game
