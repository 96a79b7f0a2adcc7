/*
 * Collects recent drag steps in a separate window for each axis and turns them into a speed.
 * AddAxisShift decides whether a step is ignored, restarts the window or joins it; GetVelocity
 * later divides the summed shift by the summed time. ClearShift empties the tracked axes so that a
 * new drag starts from nothing.
 */
#include "game/input/TouchObject_Velocity.h"

#include <numeric>

namespace game {

bool TouchObject_Velocity::TracksX() const { return velocityDircetionType != VELOCITY_DIRECTION_TYPE::y; }

bool TouchObject_Velocity::TracksY() const { return velocityDircetionType != VELOCITY_DIRECTION_TYPE::x; }

void TouchObject_Velocity::AddShift(engine::Vector3 shift) {
    AddShiftX(shift);
    AddShiftY(shift);
}

void TouchObject_Velocity::AddShiftX(engine::Vector3 shift) {
    if (TracksX()) AddAxisShift(list_VelocityStructX, velocityDirectionX, shift.x, shift);
}

void TouchObject_Velocity::AddShiftY(engine::Vector3 shift) {
    if (TracksY()) AddAxisShift(list_VelocityStructY, velocityDirectionY, shift.y, shift);
}

// A stop or a reversal starts the axis afresh; otherwise the window slides by one sample once it
// holds more than timeCollect seconds.
void TouchObject_Velocity::AddAxisShift(std::vector<TouchObject_VelocityStruct>& samples, int& direction, float value, engine::Vector3 shift) {
    // Standing still before any movement adds no sample, so waiting time does not lower the speed.
    if (value == 0.0f && direction == 0) return;
    if (value == 0.0f && isResetWhenStop) {
        samples.clear();
        direction = 0;
        return;
    }
    const int sign = value >= 0.0f ? 1 : -1;
    if (value != 0.0f && direction != 0 && sign != direction && isResetWhenReverse) samples.clear();
    direction = sign;
    // The check comes before the new sample is added and removes at most one old sample per call,
    // so the window can run somewhat over timeCollect.
    if (!samples.empty() && GetCollectSumm(samples).deltaTime > timeCollect) samples.erase(samples.begin());
    samples.emplace_back(shift);
}

void TouchObject_Velocity::ClearShift() {
    if (TracksX()) {
        list_VelocityStructX.clear();
        velocityDirectionX = 0;
    }
    if (TracksY()) {
        list_VelocityStructY.clear();
        velocityDirectionY = 0;
    }
}

TouchObject_VelocityStruct TouchObject_Velocity::GetCollectSumm(const std::vector<TouchObject_VelocityStruct>& list_vs) const {
    TouchObject_VelocityStruct sum(engine::Vector3::zero(), 0.0f);
    for (const auto& s : list_vs) {
        sum.shift += s.shift;
        sum.deltaTime += s.deltaTime;
    }
    return sum;
}

float TouchObject_Velocity::GetVelocity(const std::vector<TouchObject_VelocityStruct>& list_vs) const {
    const TouchObject_VelocityStruct sum = GetCollectSumm(list_vs);
    // Covers an empty list and avoids a division by zero.
    if (sum.deltaTime == 0.0f) return 0.0f;
    // The axis is recognised by the address of the list, so a copy of the Y samples would be read
    // as X.
    const float along = &list_vs == &list_VelocityStructY ? sum.shift.y : sum.shift.x;
    // Keeps its sign: shifts of 0.2 and 0.1 over 0.05 seconds in all give 6, and the opposite way
    // -6.
    return along / sum.deltaTime;
}

float TouchObject_Velocity::GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const {
    switch (vdType) {
        case VELOCITY_DIRECTION_TYPE::x: return GetVelocity(list_VelocityStructX);
        case VELOCITY_DIRECTION_TYPE::y: return GetVelocity(list_VelocityStructY);
        case VELOCITY_DIRECTION_TYPE::xy: return GetVelocity();
    }
    return 0.0f;
}

float TouchObject_Velocity::GetVelocity() const {
    const engine::Vector2 v{TracksX() ? GetVelocity(list_VelocityStructX) : 0.0f, TracksY() ? GetVelocity(list_VelocityStructY) : 0.0f};
    // Unlike the single-axis results this is never negative: 3 along x and -4 along y give 5.
    return v.magnitude();
}

}  // namespace game
