/*
 * Clears the shared instance on destruction, unless another manager has taken it.
 */
#include "game/presentation/popup/PopUp_Manager.h"

namespace game {

PopUp_Manager::~PopUp_Manager() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
