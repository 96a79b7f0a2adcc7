#pragma once

#include "engine/routine/Behaviour.h"
#include "game/input/ITouchController.h"

namespace game {

// Connects a scene-level component to the touch controller; the base of every level controller. The
// five touch callbacks are empty here; level controllers override the ones they need.
class GameTouchController : public engine::Behaviour, public ITouchController {
public:
    void OnTouch_Down(const std::vector<TouchController_TouchesStruct>& /*list_obj*/) override {}
    void OnTouch_Up(const std::vector<TouchController_TouchesStruct>& /*list_obj*/) override {}
    void OnTouchSimple_Down(const std::vector<engine::Touch>& /*touches*/, int /*objectDownCount*/) override {}
    void OnTouchSimple_Up(const std::vector<engine::Touch>& /*touches*/, int /*objectUpCount*/, int /*objectUpOutsideCount*/) override {}
    void OnTouchSimple_DownUpdate(const std::vector<engine::Touch>& /*touches*/, int /*objectMoveCount*/, int /*objectTouchDownCount*/,
                                  EVENT_SENDING_POSITION /*evendSendingPosition*/) override {}
    virtual void GameInit() {}

    engine::Ref<engine::Transform> _transform;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
