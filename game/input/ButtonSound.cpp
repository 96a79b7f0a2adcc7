/*
 * Reads the setting back from ConfigGames before choosing the sprite, so Init and a click show
 * what is really set.
 */
#include "game/input/ButtonSound.h"

#include "game/config/ConfigGames.h"

namespace game {

void ButtonSound::Init_Virtual() { ShowSwitch(); }

void ButtonSound::OnClick_Complete_Virtual() {
    ConfigGames::SetIsSound(!ConfigGames::IsSound());
    ShowSwitch();
}

void ButtonSound::ShowSwitch() {
    if (_spriteRenderer) _spriteRenderer->SetSprite(ConfigGames::IsSound() ? _spriteOn : _spriteOff);
}

}  // namespace game
