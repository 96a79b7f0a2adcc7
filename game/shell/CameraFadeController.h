#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/ICameraFade.h"

#include <string>

namespace game {

// Covers the whole screen with a sprite and fades its opacity: to opaque before a level is torn down
// (fade in) and back to clear once the next one is built (fade out). Fades run on real time.
class CameraFadeController : public engine::Component {
public:
    static inline CameraFadeController* instance = nullptr;

    engine::Ref<engine::SpriteRenderer> selfSprite;
    float timeCameraFade = 0.8f;
    engine::Ref<engine::GameObject> oncompletetarget;
    std::string oncomplete;
    engine::Ref<ICameraFade> eventReceiver;

    void CameraFadeIn(ICameraFade* receiver, float delay);
    void CameraFadeOut(ICameraFade* receiver);
    void CameraFadeIn(engine::GameObject* target, const std::string& method);
    void CameraFadeOut(engine::GameObject* target, const std::string& method);
    void CameraFadeIn();
    void CameraFadeOut();
    bool IsFadeInProgress() const { return isFadeInProgress; }

    void OnColorUpdate(float val);
    void OnColorComplete();

    void Awake() override;
    ~CameraFadeController() override;

private:
    void UpdateColor(float to, float delay);
    // The cover's opacity: the sprite's when there is one, else the last value the fade gave.
    float CoverAlpha() const;
    bool isFadeInProgress = false;
    float m_alpha = 1.0f;
};

}  // namespace game
