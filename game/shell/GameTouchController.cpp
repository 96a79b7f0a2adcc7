/*
 * Registers the component for touch events from Start to OnDestroy, and runs GameInit even when
 * there is no touch controller.
 */
#include "game/shell/GameTouchController.h"

#include "game/input/TouchController.h"

namespace game {

void GameTouchController::Start() {
    _transform = transform();
    if (TouchController* touches = TouchController::instance) touches->AddEventReceiver(this);
    GameInit();
}

void GameTouchController::OnDestroy() {
    if (TouchController* touches = TouchController::instance) touches->RemoveEventReceiver(this);
}

}  // namespace game
