#pragma once

#include "engine/routine/Behaviour.h"

namespace game {

// Connects a scene-level component to the touch controller; the base of every level controller.
class GameTouchController : public engine::Behaviour {
public:
    virtual void GameInit() {}

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
