#pragma once

#include "engine/input/Touch.h"
#include "game/input/EVENT_SENDING_POSITION.h"
#include "game/input/TouchController_TouchesStruct.h"

#include <vector>

namespace game {

// Receives the touch controller's events of every frame: the raw touches with counts of the objects
// they reached, and the lists of objects touched down and released over themselves.
class ITouchController {
public:
    virtual ~ITouchController() = default;

    virtual void OnTouchSimple_Down(const std::vector<engine::Touch>& touches, int objectDownCount) = 0;
    virtual void OnTouchSimple_Up(const std::vector<engine::Touch>& touches, int objectUpCount, int objectUpOutsideCount) = 0;
    virtual void OnTouchSimple_DownUpdate(const std::vector<engine::Touch>& touches, int objectMoveCount, int objectTouchDownCount,
                                          EVENT_SENDING_POSITION evendSendingPosition) = 0;
    virtual void OnTouch_Down(const std::vector<TouchController_TouchesStruct>& list_obj) = 0;
    virtual void OnTouch_Up(const std::vector<TouchController_TouchesStruct>& list_obj) = 0;
};

}  // namespace game
