#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/ButtonGeneral.h"

#include <memory>

namespace game {

// The menu's sound switch: each click turns the game's sound on or off, stores it and shows its sprite.
class ButtonSound : public ButtonGeneral {
public:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<engine::Sprite> _spriteOn;
    std::shared_ptr<engine::Sprite> _spriteOff;

    void Init_Virtual() override;
    // The click's tap sound has been asked for already, with the switch as it was.
    void OnClick_Complete_Virtual() override;

private:
    void ShowSwitch();
};

}  // namespace game
