/*
 * Stretches and squashes an object's scale, then lets it settle. SetJelly starts a tween whose
 * value runs from 0 to 1 through OnJelly_Update and ends in Jelly_Complete. The recorded rest
 * scale is the base of every step.
 */
#include "game/presentation/Object_Jelly.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace game {

void Object_Jelly::Awake() {
    if (!_transform) _transform = transform();
}

void Object_Jelly::Init() {
    // Recorded only once, so a restart in mid-wobble does not take a stretched scale for the rest
    // one.
    if (!_isInit) ReInit();
    _isPlay = false;
}

void Object_Jelly::ReInit() {
    if (_transform) _localScale = _transform->localScale();
    _isInit = true;
}

void Object_Jelly::SetJelly(float delay, std::function<void()> onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    Init();
    _isPlay = true;
    engine::Tween::Stop(gameObject());
    engine::TweenParams p;
    p.type = engine::TweenType::Value;
    p.fromValue = 0.0f;
    p.toValue = 1.0f;
    p.time = _time;
    p.delay = delay;
    p.ease = engine::EaseType::linear;
    const engine::Ref<Object_Jelly> self(this);
    p.onUpdate = [self](float t) {
        if (self) self->OnJelly_Update(t);
    };
    p.onComplete = [self] {
        if (self) self->Jelly_Complete();
    };
    engine::Tween::Start(gameObject(), std::move(p));
}

void Object_Jelly::OnJelly_Update(float t) {
    if (!_transform) return;
    const float a = std::sin(_scaleT * t);
    // The damping falls from 1 to 0, so the last step lands on the rest x and y. With the default
    // fields, t = 0.5 gives sin(5) = -0.96 and d = 0.5: x grows by 0.048 and y shrinks by as much.
    const float d = (1.0f + std::cos(std::numbers::pi_v<float> * t)) / 2.0f;
    _transform->SetLocalScale({_localScale.x - a * _scaleA * d, _localScale.y + a * _scaleA * d, 1.0f});
}

void Object_Jelly::Jelly_Complete() {
    _isPlay = false;
    // Taken out before the call: a receiver that starts the next wobble stores a new callback.
    auto callback = std::move(_onActionComplete);
    _onActionComplete = nullptr;
    if (callback) callback();
}

}  // namespace game
