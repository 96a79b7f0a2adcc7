#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace game {

// Moves a visual container inside a touch object and, on release, hands its offset to the object.
class TouchObject_Lifter : public engine::Component {
public:
    std::function<void(engine::Vector2)> OnLifter_PositionUpdate;
    engine::Ref<engine::Transform> transformContainer;
    engine::Vector2 tapPostionShift;
    float shiftMoveSpeed = 0.5f;  // local units per second
    engine::Vector3 startLocalPosition;
    bool isInit = false;

    void Init();
    void OnTouch_Down(engine::Vector3 globalPos);
    // The container's offset from its start (z = 0); the container is back at its start afterwards.
    engine::Vector3 OnTouch_Up();
    void OnLocalMove(engine::Vector2 pos, float time);
    void OnLocalMove_Update(engine::Vector2 localPos);
};

}  // namespace game
