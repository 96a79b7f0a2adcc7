/*
 * Numbers the load and show states of an ad unit.
 */
#pragma once

#include <cstdint>

namespace tavik::ads::sdk {

enum class EAdUnitLoadStatus : std::int32_t { _NONE = 0, _LOADING = 1, _FAILED = 2, _READY = 3, _SHOWING = 4 };

}  // namespace tavik::ads::sdk
