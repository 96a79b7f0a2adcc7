/*
 * App stores; renumbering them would change what existing settings files mean.
 */
#pragma once

#include <cstdint>

namespace tavik::ads::sdk {

enum class EStoreType : std::int32_t { _GOOGLE_PLAY = 0, _HUAWEI = 1, _APPLE = 2 };

}  // namespace tavik::ads::sdk
