/*
 * Moves the container towards the touched point and puts it back on release, returning how far it
 * was from its start. OnTouch_Down computes a local target, and OnLocalMove either jumps there or
 * starts a named tween whose steps pass through OnLocalMove_Update. The start position is the
 * reference for both the target and the returned offset.
 */
#include "game/input/TouchObject_Lifter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {
const char* const kLiftTween = "TouchObject_Lifter";
}

void TouchObject_Lifter::Init() {
    // The start is captured once, before the first move; taking it again later could record a
    // lifted container as its resting place. Without a container isInit stays false, so a later
    // call can still capture it.
    if (isInit || !transformContainer) return;
    startLocalPosition = transformContainer->localPosition();
    isInit = true;
}

void TouchObject_Lifter::OnTouch_Down(engine::Vector3 globalPos) {
    if (!transformContainer) {
        engine::Log::Warning("TouchObject_Lifter on '{}' has no container to lift", gameObject()->name());
        return;
    }
    Init();
    const engine::Vector3 local = transformContainer->InverseTransformPoint(globalPos);
    // The negative time asks OnLocalMove to work out the duration from shiftMoveSpeed.
    OnLocalMove(local.xy() + tapPostionShift + startLocalPosition.xy(), -1.0f);
}

engine::Vector3 TouchObject_Lifter::OnTouch_Up() {
    if (!transformContainer) return engine::Vector3::zero();
    Init();
    // Read before the move below, which takes no time and would make the offset zero.
    const engine::Vector3 offset = transformContainer->localPosition() - startLocalPosition;
    OnLocalMove(startLocalPosition.xy(), 0.0f);
    return {offset.x, offset.y, 0.0f};
}

// The lift runs on this component's object; a new move or the release also stops a lift still
// running there, or it would carry the container off again after the release.
void TouchObject_Lifter::OnLocalMove(engine::Vector2 pos, float time) {
    if (!transformContainer) return;
    engine::Tween::Stop(transformContainer->gameObject());
    engine::Tween::Stop(gameObject(), kLiftTween);
    const engine::Vector2 from = transformContainer->localPosition().xy();
    // A distance of 0.25 at speed 0.5 takes 0.5 seconds; a speed of zero or less means a jump.
    if (time < 0.0f) time = shiftMoveSpeed > 0.0f ? engine::Vector2::Distance(from, pos) / shiftMoveSpeed : 0.0f;
    if (time == 0.0f) {
        transformContainer->SetLocalPosition({pos.x, pos.y, 0.0f});
        return;
    }
    engine::TweenParams params;
    params.type = engine::TweenType::Value;
    params.fromValue = 0.0f;
    params.toValue = 1.0f;
    params.time = time;
    params.ease = engine::EaseType::easeInOutSine;
    params.name = kLiftTween;
    const engine::Ref<TouchObject_Lifter> self(this);
    params.onUpdate = [self, from, pos](float t) {
        if (self) self->OnLocalMove_Update(from + (pos - from) * t);
    };
    engine::Tween::Start(gameObject(), std::move(params));
}

void TouchObject_Lifter::OnLocalMove_Update(engine::Vector2 localPos) {
    if (!transformContainer) return;
    const engine::Vector3 current = transformContainer->localPosition();
    // Only the step since the container's last position is reported, not the distance from the
    // start. Jumps in OnLocalMove report nothing.
    const engine::Vector2 shift = localPos - current.xy();
    transformContainer->SetLocalPosition({localPos.x, localPos.y, current.z});
    if (OnLifter_PositionUpdate) {
        const auto callback = OnLifter_PositionUpdate;
        callback(shift);
    }
}

}  // namespace game
