#pragma once

#include "game/input/ButtonGeneral.h"

#include <cstdint>

namespace game {

// A button of a pop-up; its role decides what the pop-up does when it is pressed.
class PopUp_Button : public ButtonGeneral {
public:
    enum class BUTTON_TYPE : std::int32_t { close = 0, menu = 1, resume = 2, next = 3, restart = 4, shop = 5 };

    BUTTON_TYPE buttonType = BUTTON_TYPE::close;

    // Called by the pop-up's Init; for buttons of concrete pop-ups.
    virtual void InitPopUpButton() {}
};

}  // namespace game
