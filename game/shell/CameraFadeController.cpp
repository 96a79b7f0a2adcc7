/*
 * Runs the full-screen fade as a tween of the cover's opacity. A request stores whom to tell and
 * calls UpdateColor, which replaces a running tween; its steps go through OnColorUpdate and its
 * end through OnColorComplete, which notifies the stored target and receiver.
 */
#include "game/shell/CameraFadeController.h"

#include "engine/tween/Tween.h"

namespace game {

void CameraFadeController::Awake() {
    instance = this;
    OnColorUpdate(1.0f);  // the game scene starts covered; the first level uncovers it
}

CameraFadeController::~CameraFadeController() {
    if (instance == this) instance = nullptr;
}

void CameraFadeController::CameraFadeIn(ICameraFade* receiver, float delay) {
    eventReceiver = receiver;
    UpdateColor(1.0f, delay);
}

void CameraFadeController::CameraFadeOut(ICameraFade* receiver) {
    eventReceiver = receiver;
    UpdateColor(0.0f, 0.0f);
}

void CameraFadeController::CameraFadeIn(engine::GameObject* target, const std::string& method) {
    oncompletetarget = target;
    oncomplete = method;
    UpdateColor(1.0f, 0.0f);
}

void CameraFadeController::CameraFadeOut(engine::GameObject* target, const std::string& method) {
    oncompletetarget = target;
    oncomplete = method;
    UpdateColor(0.0f, 0.0f);
}

// The string argument selects the target-and-method overload, and the null target means no message
// is sent at the end.
void CameraFadeController::CameraFadeIn() { CameraFadeIn(nullptr, ""); }

void CameraFadeController::CameraFadeOut() { CameraFadeOut(nullptr, ""); }

void CameraFadeController::OnColorUpdate(float val) {
    m_alpha = val;
    if (!selfSprite) return;
    engine::Color c = selfSprite->color();
    c.a = val;
    selfSprite->SetColor(c);
}

float CameraFadeController::CoverAlpha() const { return selfSprite ? selfSprite->color().a : m_alpha; }

void CameraFadeController::UpdateColor(float to, float delay) {
    // A finished fade-out may have disabled the sprite, and a disabled cover would not show the
    // new fade.
    if (selfSprite && !selfSprite->enabled()) selfSprite->SetEnabled(true);
    engine::Tween::Stop(gameObject());  // a new fade replaces the running one, whose receiver is forgotten
    isFadeInProgress = true;
    engine::TweenParams p;
    p.type = engine::TweenType::Value;
    p.time = timeCameraFade;
    p.delay = delay;
    // Starting from the present opacity avoids a jump when a fade is cut short: from 0.4 the cover
    // goes on to 1.0, still over the full timeCameraFade.
    p.fromValue = CoverAlpha();
    p.toValue = to;
    p.ease = engine::EaseType::linear;
    p.ignoreTimeScale = true;
    // The tween runs on the object, which may outlive this component.
    p.onUpdate = [self = engine::Ref<CameraFadeController>(this)](float v) {
        if (self) self->OnColorUpdate(v);
    };
    p.onComplete = [self = engine::Ref<CameraFadeController>(this)] {
        if (self) self->OnColorComplete();
    };
    engine::Tween::Start(gameObject(), p);
}

void CameraFadeController::OnColorComplete() {
    // Cleared before the callbacks, so that a fade started inside one leaves the flag set.
    isFadeInProgress = false;
    if (engine::GameObject* target = oncompletetarget.get(); target != nullptr && !oncomplete.empty()) target->SendMessage(oncomplete);
    ICameraFade* receiver = eventReceiver.get();
    if (receiver == nullptr) return;
    // Dropped before the call, since the callback may start a fade with a new receiver that a
    // later reset would wipe.
    eventReceiver = nullptr;
    // The final opacity tells the direction: 0 means the screen was uncovered.
    if (CoverAlpha() == 0.0f) {
        if (selfSprite) selfSprite->SetEnabled(false);
        receiver->OnCameraFadeOutComplete();
    } else {
        receiver->OnCameraFadeInComplete();
    }
}

}  // namespace game
