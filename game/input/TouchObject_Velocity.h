#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/input/TouchObject_VelocityStruct.h"

#include <cstdint>
#include <vector>

namespace game {

// Collects the recent drag steps of an object per axis and reports its drag velocity.
class TouchObject_Velocity : public engine::Component {
public:
    enum class VELOCITY_DIRECTION_TYPE : std::int32_t { x = 0, y = 1, xy = 2 };

    VELOCITY_DIRECTION_TYPE velocityDircetionType = VELOCITY_DIRECTION_TYPE::x;
    float timeCollect = 0.5f;
    bool isResetWhenReverse = true;
    bool isResetWhenStop = true;
    std::vector<TouchObject_VelocityStruct> list_VelocityStructX;
    std::vector<TouchObject_VelocityStruct> list_VelocityStructY;
    int velocityDirectionX = 0;
    int velocityDirectionY = 0;

    void AddShift(engine::Vector3 shift);
    void AddShiftX(engine::Vector3 shift);
    void AddShiftY(engine::Vector3 shift);
    void ClearShift();
    float GetVelocity() const;
    float GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const;
    // Along the list's own axis: x for the x samples, y for the y samples.
    float GetVelocity(const std::vector<TouchObject_VelocityStruct>& list_vs) const;
    TouchObject_VelocityStruct GetCollectSumm(const std::vector<TouchObject_VelocityStruct>& list_vs) const;

private:
    bool TracksX() const;
    bool TracksY() const;
    // One axis of AddShiftX/AddShiftY: `value` is the step along it.
    void AddAxisShift(std::vector<TouchObject_VelocityStruct>& samples, int& direction, float value, engine::Vector3 shift);
};

}  // namespace game
