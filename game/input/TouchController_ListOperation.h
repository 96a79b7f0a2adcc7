#pragma once

#include "engine/core/Ref.h"
#include "game/input/LIST_OPERATION_TYPE.h"
#include "game/input/TOUCH_OBJECT_TAG.h"

namespace game {

class TouchObject;

// One change to the watch list, carried out later by the list worker.
struct TouchController_ListOperation {
    LIST_OPERATION_TYPE operationType = LIST_OPERATION_TYPE::clear_all;
    engine::Ref<TouchObject> obj;                    // add_object, remove_object
    TOUCH_OBJECT_TAG objTag = TOUCH_OBJECT_TAG::none;  // remove_object_bytag
};

}  // namespace game
