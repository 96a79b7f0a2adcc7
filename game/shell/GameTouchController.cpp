#include "game/shell/GameTouchController.h"

namespace game {

void GameTouchController::Start() { GameInit(); }

void GameTouchController::OnDestroy() {}

}  // namespace game
