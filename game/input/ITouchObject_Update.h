#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"

#include <vector>

namespace game {

class TouchObject;

class ITouchObject_Update {
public:
    virtual ~ITouchObject_Update() = default;
    virtual void OnTouch_DownMove_Update(TouchObject* obj, const std::vector<engine::Touch>& touches) = 0;
    virtual void OnTouch_DownStay_Update(TouchObject* obj, const std::vector<engine::Touch>& touches) = 0;
    // Returns the world position to drag the object to; runs under the touch controller's watch-list lock.
    virtual engine::Vector3 OnTouch_DownPosition(TouchObject* obj, engine::Vector3 newWorldPos) = 0;
};

}  // namespace game
