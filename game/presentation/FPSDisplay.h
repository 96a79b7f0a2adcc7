#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextRenderer.h"

#include <string>

namespace game {

// A developer overlay with the smoothed frame rate, at the top left of the screen. The F key (or the
// CARWASH_FPS setting) turns it on and off.
class FPSDisplay : public engine::Component {
public:
    float deltaTime = 0.0f;

    static std::string FormatText(float smoothedDelta);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::TextRenderer> m_text;
    bool m_visible = false;
};

}  // namespace game
