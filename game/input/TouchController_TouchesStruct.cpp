/*
 * Gathers the touches that landed on one object, taking either real touches or bare finger ids,
 * for which an ended touch is made up from the object's position.
 */
#include "game/input/TouchController_TouchesStruct.h"

#include "game/input/TouchObject.h"

namespace game {

TouchController_TouchesStruct::TouchController_TouchesStruct(TouchObject* obj, const engine::Touch& touch) : touchObject(obj) {
    AddTouch(touch);
}

TouchController_TouchesStruct::TouchController_TouchesStruct(TouchObject* obj, int fingetID) : touchObject(obj) { AddTouch(fingetID); }

void TouchController_TouchesStruct::AddTouch(const engine::Touch& touch) { touches.push_back(touch); }

void TouchController_TouchesStruct::AddTouch(int fingerID) { AddTouch(GetTouch(fingerID)); }

engine::Touch TouchController_TouchesStruct::GetTouch(int fingetID) const {
    engine::Touch touch;
    touch.fingerId = fingetID;
    touch.phase = engine::TouchPhase::Ended;
    // Once the object is gone the position keeps its default, while finger and phase are still
    // filled in.
    if (TouchObject* obj = touchObject.get()) touch.position = obj->MoveTransform()->position().xy();
    return touch;
}

}  // namespace game
