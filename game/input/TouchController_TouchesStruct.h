#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <vector>

namespace game {

class TouchObject;

// The touches that hit one object in one frame.
class TouchController_TouchesStruct {
public:
    std::vector<engine::Touch> touches;
    engine::Ref<TouchObject> touchObject;

    TouchController_TouchesStruct(TouchObject* obj, const engine::Touch& touch);
    TouchController_TouchesStruct(TouchObject* obj, int fingetID);

    void AddTouch(const engine::Touch& touch);
    void AddTouch(int fingerID);
    // An ended touch of that finger at the x and y of the object's dragged transform.
    engine::Touch GetTouch(int fingetID) const;
};

}  // namespace game
