#pragma once

#include "game/input/PositionStruct.h"

namespace game {

// One finger's record on one touch object, or in the touch controller's per-finger lists.
class TouchStruct {
public:
    int fingerID = 0;
    PositionStruct startPositionStruct;      // where the dragged transform was when the finger came down
    PositionStruct touchDownPositionStruct;  // the touch point when the finger came down
    PositionStruct curPositionStruct;
    PositionStruct prevPositionStruct;
    bool isTouches = false;  // the finger is still down on this object

    explicit TouchStruct(int _fingerID) : fingerID(_fingerID) {}
};

}  // namespace game
