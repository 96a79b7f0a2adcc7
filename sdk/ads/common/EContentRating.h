/*
 * Content ratings, which the settings file gives as numbers 0 to 2.
 */
#pragma once

#include <cstdint>

namespace tavik::ads::sdk {

enum class EContentRating : std::int32_t { _CHILDREN = 0, _TEEN = 1, _ADULT = 2 };

}  // namespace tavik::ads::sdk
