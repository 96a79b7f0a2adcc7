/*
 * Brings the end of a press to a listener: one call for a release over the object, one for
 * outside, one for either.
 */
#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace game {

class TouchObject;

class ITouchObject_Up {
public:
    virtual ~ITouchObject_Up() = default;
    virtual void OnTouch_Up(TouchObject* obj, const std::vector<engine::Touch>& touches) = 0;
    virtual void OnTouch_UpOutside(TouchObject* obj, const std::vector<engine::Touch>& touches) = 0;
    virtual void OnTouch_UpUniversal(TouchObject* obj, const std::vector<engine::Touch>& touches) = 0;
};

}  // namespace game
