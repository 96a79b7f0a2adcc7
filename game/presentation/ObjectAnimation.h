#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/presentation/ObjectPosition.h"
#include "game/presentation/ObjectPositionAnimation_ActionStruct.h"
#include "game/presentation/ObjectPositionAnimation_SoundStruct.h"

#include <cstdint>
#include <functional>

namespace game {

// Moves its object between the show and hide positions of its ObjectPosition (or scales it between 0 and
// 1 in place) with a tween, keeps the four-state show/hide state, plays a sound for each movement and
// tells its owner and listeners when a movement starts and completes.
class ObjectAnimation : public engine::Component {
public:
    enum class OBJECT_ACTION : std::int32_t { none = 0, show = 1, hide = 2 };
    enum class OBJECT_STATE : std::int32_t { hide = 0, show_progress = 1, show = 2, hide_progress = 3 };
    enum class SHOW_TYPE : std::int32_t { position = 0, scale = 1 };

    using Callback = std::function<void(ObjectAnimation*)>;
    using AnimationEvent = engine::Event<ObjectAnimation*>;

    Callback OnObjectAnimation_ShowStart;
    Callback OnObjectAnimation_ShowComplete;
    Callback OnObjectAnimation_HideStart;
    Callback OnObjectAnimation_HideComplete;
    AnimationEvent EventObjectAnimation_ShowStart;
    AnimationEvent EventObjectAnimation_ShowComplete;
    AnimationEvent EventObjectAnimation_HideStart;
    AnimationEvent EventObjectAnimation_HideComplete;
    engine::Ref<ObjectPosition> script_ObjectPosition;
    OBJECT_ACTION startButtonAction = OBJECT_ACTION::none;
    SHOW_TYPE showType = SHOW_TYPE::position;
    ObjectPositionAnimation_ActionStruct showStruct;
    ObjectPositionAnimation_ActionStruct hideStruct;
    bool isLocal = false;
    ObjectPositionAnimation_SoundStruct showSoundStruct;
    ObjectPositionAnimation_SoundStruct hideSoundStruct;
    OBJECT_STATE objectState = OBJECT_STATE::hide;

    OBJECT_STATE ObjectState() const { return objectState; }

    // Places the object, sets the state (a start at the show position reports a completed show at
    // once), then shows, hides or does nothing by startButtonAction.
    virtual void Init();
    // A new movement stops the one running and starts from where the object is.
    void Show();
    void Hide();
    // Jump to the end of a movement and report its completion; a running tween is not stopped.
    void SetShow();
    void SetHide();
    void SetObjectStateValue(OBJECT_STATE state) { objectState = state; }

    void OnShowStart();
    void OnShowComplete();
    void OnHideStart();
    void OnHideComplete();
    virtual void OnShowComplete_Virtual() {}
    virtual void OnHideComplete_Virtual() {}
    void PlaySoundEffect(const ObjectPositionAnimation_SoundStruct& sStruct);

private:
    void StartMovement(const ObjectPositionAnimation_ActionStruct& action, engine::Vector2 target, bool isShow);
    // The end of a show or a hide, at once.
    void JumpTo(bool isShow);
    static void Report(const AnimationEvent& event, const Callback& callback, ObjectAnimation* animation);
};

}  // namespace game
