/*
 * Runs show and hide movements as tweens on the object, with objectState deciding which requests
 * count. Show and Hide enter a progress state, stop the old tween and give StartMovement the end
 * point; the tween's callbacks then lead to the start and complete methods, which notify
 * listeners. Without an ObjectPosition there is no movement, and a request reports its completion
 * at once. Init comes first, since it also initialises the ObjectPosition.
 */
#include "game/presentation/ObjectAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/presentation/AudioController.h"

namespace game {

// Starting hidden sets the state silently, while starting shown reports a completion. A
// startButtonAction that matches the starting state then does nothing, because Show and Hide
// return early.
void ObjectAnimation::Init() {
    if (script_ObjectPosition) {
        script_ObjectPosition->Init();
        const bool scale = showType == SHOW_TYPE::scale;
        if (script_ObjectPosition->startVisibleType == ObjectPosition::VISIBLE_TYPE::hide) {
            objectState = OBJECT_STATE::hide;
            if (scale) transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
        } else {
            objectState = OBJECT_STATE::show;
            if (scale) transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            OnShowComplete();
        }
    }
    if (startButtonAction == OBJECT_ACTION::hide) Hide();
    else if (startButtonAction == OBJECT_ACTION::show) Show();
}

void ObjectAnimation::Show() {
    if (!script_ObjectPosition) {
        OnShowComplete();
        return;
    }
    // Only repeats in the same direction are dropped; a Show during hide_progress passes and
    // reverses the movement.
    if (objectState == OBJECT_STATE::show_progress || objectState == OBJECT_STATE::show) return;
    // Set before the tween starts, so a second Show during the delay is already ignored.
    objectState = OBJECT_STATE::show_progress;
    engine::Tween::Stop(gameObject());
    StartMovement(showStruct, script_ObjectPosition->ShowPos().xy(), true);
}

void ObjectAnimation::Hide() {
    if (!script_ObjectPosition) {
        OnHideComplete();
        return;
    }
    if (objectState == OBJECT_STATE::hide || objectState == OBJECT_STATE::hide_progress) return;
    objectState = OBJECT_STATE::hide_progress;
    // The hide sound plays at once; the show sound waits for the end of the show delay.
    PlaySoundEffect(hideSoundStruct);
    engine::Tween::Stop(gameObject());
    StartMovement(hideStruct, script_ObjectPosition->HidePos().xy(), false);
}

// A position goes to `target`, a scale to 1 or 0; z stays as it is.
void ObjectAnimation::StartMovement(const ObjectPositionAnimation_ActionStruct& action, engine::Vector2 target, bool isShow) {
    engine::TweenParams params;
    engine::Transform* own = transform();
    // Scaling happens in place, so target and isLocal play no part in it.
    if (showType == SHOW_TYPE::scale) {
        const float to = isShow ? 1.0f : 0.0f;
        params.type = engine::TweenType::Scale;
        params.to = {to, to, own->localScale().z};
    } else {
        params.type = isLocal ? engine::TweenType::LocalPosition : engine::TweenType::Position;
        params.to = {target.x, target.y, isLocal ? own->localPosition().z : own->position().z};
    }
    // The duration is the distance over the speed; without a speed the movement ends on its first step.
    params.speed = action.speedValue > 0.0f ? action.speedValue : 0.0f;
    params.time = 0.0f;
    params.delay = action.delay;
    params.ease = action.easeType;
    // The callbacks hold a Ref and test it, because the component may be destroyed before the
    // tween calls back.
    const engine::Ref<ObjectAnimation> self(this);
    params.onStart = [self, isShow] {
        if (!self) return;
        if (isShow) self->OnShowStart();
        else self->OnHideStart();
    };
    params.onComplete = [self, isShow] {
        if (!self) return;
        if (isShow) self->OnShowComplete();
        else self->OnHideComplete();
    };
    engine::Tween::Start(gameObject(), std::move(params));
}

// Does not look at objectState, so the completion is reported even when the object is already
// shown.
void ObjectAnimation::SetShow() {
    JumpTo(true);
    OnShowComplete();
}

void ObjectAnimation::SetHide() {
    JumpTo(false);
    OnHideComplete();
}

void ObjectAnimation::JumpTo(bool isShow) {
    if (showType == SHOW_TYPE::scale) {
        const float s = isShow ? 1.0f : 0.0f;
        transform()->SetLocalScale({s, s, 1.0f});
    } else if (script_ObjectPosition) {
        // Takes the whole stored position, z included, whereas a tweened movement keeps the
        // object's current z.
        const engine::Vector3 pos = isShow ? script_ObjectPosition->ShowPos() : script_ObjectPosition->HidePos();
        if (isLocal) transform()->SetLocalPosition(pos);
        else transform()->SetPosition(pos);
    }
}

// Event listeners hear first, then the single owner callback; an unset callback is skipped.
void ObjectAnimation::Report(const AnimationEvent& event, const Callback& callback, ObjectAnimation* animation) {
    event.Invoke(animation);
    if (callback) {
        const Callback copy = callback;  // the owner may replace it while it runs
        copy(animation);
    }
}

void ObjectAnimation::OnShowStart() {
    Report(EventObjectAnimation_ShowStart, OnObjectAnimation_ShowStart, this);
    PlaySoundEffect(showSoundStruct);
}

void ObjectAnimation::OnHideStart() { Report(EventObjectAnimation_HideStart, OnObjectAnimation_HideStart, this); }

// The state changes before anyone is told, so a listener sees show and may call Hide from inside
// the report. The virtual hook runs last, even if a listener has already started another movement.
void ObjectAnimation::OnShowComplete() {
    objectState = OBJECT_STATE::show;
    Report(EventObjectAnimation_ShowComplete, OnObjectAnimation_ShowComplete, this);
    OnShowComplete_Virtual();
}

// As with a show, the state is final before the report, so a listener can call Show straight away.
void ObjectAnimation::OnHideComplete() {
    objectState = OBJECT_STATE::hide;
    Report(EventObjectAnimation_HideComplete, OnObjectAnimation_HideComplete, this);
    OnHideComplete_Virtual();
}

void ObjectAnimation::PlaySoundEffect(const ObjectPositionAnimation_SoundStruct& sStruct) {
    // Leaves before Instance(), which would otherwise create the controller for a movement that
    // has no sound.
    if (sStruct.soundType == SOUND_TYPE::NONE) return;
    AudioController* audio = AudioController::Instance();
    if (sStruct.isPlayOnce) audio->PlaySoundOnce(sStruct.soundType);
    else audio->PlaySound(sStruct.soundType);
}

}  // namespace game
