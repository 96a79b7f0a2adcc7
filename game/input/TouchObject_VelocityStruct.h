#pragma once

#include "engine/core/Vector3.h"

namespace game {

// One drag step: how far it went and how long its frame took.
class TouchObject_VelocityStruct {
public:
    engine::Vector3 shift;
    float deltaTime = 0.0f;

    TouchObject_VelocityStruct(engine::Vector3 _shift, float _deltaTime) : shift(_shift), deltaTime(_deltaTime) {}
    explicit TouchObject_VelocityStruct(engine::Vector3 _shift);  // takes this frame's time
};

}  // namespace game
