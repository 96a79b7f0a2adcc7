/*
 * Answers passed to the rate-app and camera-permission callbacks.
 */
#pragma once

#include <cstdint>

namespace tavik::ads::sdk {

enum class EButtonResponse : std::int32_t { _YES = 0, _NO = 1, _LAITER = 2, _ESC = 3 };

}  // namespace tavik::ads::sdk
