#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <string>

namespace game {

// A button's breathing: its object's scale swings between wide and tall without end until a stop, which
// always ends in the exact rest scale.
class ButtonGeneral_IdleAnimation : public engine::Component {
public:
    enum class IDLE_SIDE : std::int32_t { none = 0, center = 1, x = 2, y = 3, random = 4 };

    engine::Ref<engine::Transform> idleTransform;
    float idleKoeff = 0.05f;
    float idleSpeed = 0.05f;  // scale units per second
    engine::EaseType idleCurve = engine::EaseType::easeInOutSine;
    float stopSpeed = 0.1f;
    engine::EaseType stopCurve = engine::EaseType::easeOutSine;
    IDLE_SIDE idleSideStart = IDLE_SIDE::none;
    engine::Vector3 startLocalScale;
    IDLE_SIDE idleSideTo = IDLE_SIDE::none;
    bool isAnimation = false;

    // Reads the rest scale from idleTransform.
    void Init();
    void IdleStart(IDLE_SIDE side);
    void IdleStop() { IdleStop(IDLE_SIDE::center); }
    void IdleStop(IDLE_SIDE side);

    // x is wide, y is tall, any other side the rest scale.
    engine::Vector3 GetSideScale(IDLE_SIDE side) const;
    static std::string GetComplete(IDLE_SIDE side);
    void SetScale(IDLE_SIDE side, float speed, engine::EaseType curve, const std::string& oncomplete);
    void SetScale(IDLE_SIDE side);

    void OnX_Complete();
    void OnY_Complete();
    void OnCenter_Complete();
    void OnStop_Complete();

private:
    // The step a finished tween names.
    void RunStep(const std::string& step);
    void Snap(IDLE_SIDE side);
};

}  // namespace game
