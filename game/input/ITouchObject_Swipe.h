/*
 * Gives a listener one callback that takes a touch object and a swipe direction.
 */
#pragma once

#include "game/input/TouchObject_Swipe.h"

namespace game {

class TouchObject;

class ITouchObject_Swipe {
public:
    virtual ~ITouchObject_Swipe() = default;
    virtual void OnTouch_Swipe(TouchObject* obj, TouchObject_Swipe::SWIPE_DIRECTION swipeDirection) = 0;
};

}  // namespace game
