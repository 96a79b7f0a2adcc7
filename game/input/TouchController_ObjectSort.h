#pragma once

#include "engine/core/Component.h"
#include "game/input/PositionStruct.h"
#include "game/input/TouchController_TouchesStruct.h"

#include <cstdint>
#include <vector>

namespace game {

class TouchObject;

// Narrows the began hits of a frame so that each finger goes to one object and each object keeps one
// finger.
class TouchController_ObjectSort : public engine::Component {
public:
    enum class OBJECT_RETURN_MODE : std::int32_t { all = 0, z_order_front = 1, distance_min = 2 };

    OBJECT_RETURN_MODE objectReturnMode = OBJECT_RETURN_MODE::z_order_front;

    virtual void OnTouch_Move(const PositionStruct& prevPos, const PositionStruct& curPos);
    virtual void OnTouch_End_ListSort(std::vector<TouchObject*>& list_touchup, std::vector<TouchObject*>& list_touchupoutside);
    virtual void OnTouch_Began_ListSort(std::vector<TouchController_TouchesStruct>& list_TouchesStruct);

private:
    float SelectionValue(TouchObject* obj, int fingerId) const;
};

}  // namespace game
