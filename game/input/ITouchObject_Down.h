/*
 * Lets a listener hear that a touch object was pressed, and by which touches.
 */
#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace game {

class TouchObject;

class ITouchObject_Down {
public:
    virtual ~ITouchObject_Down() = default;
    virtual void OnTouch_Down(TouchObject* obj, const std::vector<engine::Touch>& touches) = 0;
};

}  // namespace game
