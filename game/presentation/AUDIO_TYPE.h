/*
 * Names the kinds of audio; none also serves AudioController's queries as the value that matches
 * every kind.
 */
#pragma once

#include <cstdint>

namespace game {

enum class AUDIO_TYPE : std::int32_t {
    none = 0,
    voice = 1,
    music = 2,
    sound = 3,
};

}  // namespace game
