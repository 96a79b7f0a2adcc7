#pragma once

#include "engine/core/Ref.h"
#include "game/input/ITouchController.h"

namespace game {

// One registered receiver of the touch controller's events.
class TouchController_EventStruct {
public:
    engine::Ref<ITouchController> eventReceiver;
    bool isReceiveEnable = true;

    explicit TouchController_EventStruct(ITouchController* e) : eventReceiver(e) {}
};

}  // namespace game
