/*
 * Gives a listener one callback that takes a touch object and a shift.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace game {

class TouchObject;

class ITouchObject_Lifter {
public:
    virtual ~ITouchObject_Lifter() = default;
    virtual void OnTouch_LifterUpdate(TouchObject* obj, engine::Vector3 shift) = 0;
};

}  // namespace game
