/*
 * Keeps a button breathing by chaining scale tweens: each finished tween runs a named step, and
 * that step starts the tween to the opposite side. Init has to read the rest scale first, as both
 * swing ends are computed from it. A stop replaces the running tween with one whose step starts no
 * other, which ends the chain. isAnimation stays true until that last step has run.
 */
#include "game/input/ButtonGeneral_IdleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {
constexpr const char* kOnX = "OnX_Complete";
constexpr const char* kOnY = "OnY_Complete";
constexpr const char* kOnCenter = "OnCenter_Complete";
constexpr const char* kOnStop = "OnStop_Complete";
}  // namespace

void ButtonGeneral_IdleAnimation::Init() {
    if (idleTransform) startLocalScale = idleTransform->localScale();
}

void ButtonGeneral_IdleAnimation::IdleStart(IDLE_SIDE side) {
    switch (side) {
        case IDLE_SIDE::none: IdleStop(IDLE_SIDE::center); break;
        case IDLE_SIDE::center: OnCenter_Complete(); break;
        case IDLE_SIDE::x: OnX_Complete(); break;
        case IDLE_SIDE::y: OnY_Complete(); break;
        case IDLE_SIDE::random: {
            static constexpr IDLE_SIDE kSides[] = {IDLE_SIDE::center, IDLE_SIDE::x, IDLE_SIDE::y};
            // The table leaves out `random`, so the call recurses only once.
            IdleStart(kSides[engine::Random::Range(0, 3)]);
            break;
        }
    }
}

void ButtonGeneral_IdleAnimation::IdleStop(IDLE_SIDE side) { SetScale(side, stopSpeed, stopCurve, kOnStop); }

engine::Vector3 ButtonGeneral_IdleAnimation::GetSideScale(IDLE_SIDE side) const {
    const engine::Vector3 s = startLocalScale;
    switch (side) {
        // With a rest scale of 1 and idleKoeff 0.05, wide is (1.05, 0.95) and tall is (0.95,
        // 1.05).
        case IDLE_SIDE::x: return {s.x + idleKoeff, s.y - idleKoeff, s.z};
        case IDLE_SIDE::y: return {s.x - idleKoeff, s.y + idleKoeff, s.z};
        default: return s;
    }
}

std::string ButtonGeneral_IdleAnimation::GetComplete(IDLE_SIDE side) {
    switch (side) {
        case IDLE_SIDE::center: return kOnCenter;
        case IDLE_SIDE::x: return kOnX;
        case IDLE_SIDE::y: return kOnY;
        default: return "";
    }
}

void ButtonGeneral_IdleAnimation::SetScale(IDLE_SIDE side, float speed, engine::EaseType curve, const std::string& oncomplete) {
    isAnimation = true;
    idleSideTo = side;
    // The tween before must go first, or two tweens would write the same scale.
    engine::Tween::Stop(gameObject());
    const engine::Vector3 target = GetSideScale(side);
    engine::TweenParams params;
    params.type = engine::TweenType::Scale;
    params.to = {target.x, target.y, transform()->localScale().z};
    params.speed = speed > 0.0f ? speed : 0.0f;  // without a speed the tween ends on its first step
    params.time = 0.0f;
    params.ease = curve;
    const engine::Ref<ButtonGeneral_IdleAnimation> self(this);
    // The Ref lets a tween that ends after this component is gone do nothing.
    params.onComplete = [self, oncomplete] {
        if (self) self->RunStep(oncomplete);
    };
    engine::Tween::Start(gameObject(), std::move(params));
}

void ButtonGeneral_IdleAnimation::SetScale(IDLE_SIDE side) { SetScale(side, idleSpeed, idleCurve, GetComplete(side)); }

void ButtonGeneral_IdleAnimation::RunStep(const std::string& step) {
    if (step == kOnX) OnX_Complete();
    else if (step == kOnY) OnY_Complete();
    else if (step == kOnCenter) OnCenter_Complete();
    else if (step == kOnStop) OnStop_Complete();
}

// A step that starts the breathing (rather than continuing it) first snaps to where the swing begins.
void ButtonGeneral_IdleAnimation::Snap(IDLE_SIDE side) {
    // A restart while a stop is still under way finds isAnimation true and goes on from the
    // present scale, without a jump.
    if (!isAnimation && idleTransform) idleTransform->SetLocalScale(GetSideScale(side));
}

void ButtonGeneral_IdleAnimation::OnX_Complete() {
    // Must precede SetScale, which sets isAnimation and would turn the snap into nothing.
    Snap(IDLE_SIDE::x);
    SetScale(IDLE_SIDE::y);
}

void ButtonGeneral_IdleAnimation::OnY_Complete() {
    Snap(IDLE_SIDE::y);
    SetScale(IDLE_SIDE::x);
}

void ButtonGeneral_IdleAnimation::OnCenter_Complete() {
    Snap(IDLE_SIDE::center);
    const int r = engine::Random::Range(0, 100);
    // After a swing to wide comes tall, and after tall comes wide. From any other side chance
    // decides: r = 51 gives tall, r = 50 wide.
    const bool toTall = idleSideTo == IDLE_SIDE::x || (r > 50 && idleSideTo != IDLE_SIDE::y);
    SetScale(toTall ? IDLE_SIDE::y : IDLE_SIDE::x);
}

void ButtonGeneral_IdleAnimation::OnStop_Complete() {
    if (idleTransform) idleTransform->SetLocalScale(startLocalScale);
    // Lets the next start snap again.
    isAnimation = false;
}

}  // namespace game
