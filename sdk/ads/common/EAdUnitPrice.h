/*
 * Price levels; 0 to 2 match the order of GetUnitType's array.
 */
#pragma once

#include <cstdint>

namespace tavik::ads::sdk {

enum class EAdUnitPrice : std::int32_t { _LOW = 0, _MEDIUM = 1, _HIGH = 2, _ERROR = -99 };

}  // namespace tavik::ads::sdk
