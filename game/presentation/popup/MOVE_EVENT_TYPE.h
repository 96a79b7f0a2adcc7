#pragma once

#include <cstdint>

namespace game {

// Which way a pop-up slides. PopUp_General exposes it as PopUp_General::MOVE_EVENT_TYPE; it lives here
// because the slide's parameters, which that header names, carry it too.
enum class MOVE_EVENT_TYPE : std::int32_t { hide = 0, show = 1 };

}  // namespace game
