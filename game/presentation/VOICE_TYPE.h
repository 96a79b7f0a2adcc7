#pragma once

#include <cstdint>

namespace game {

// No voice clips exist; the type is kept so that voices can be queried and switched like the rest.
enum class VOICE_TYPE : std::int32_t {
    NONE = 0,
    ALL = 999999,
};

}  // namespace game
