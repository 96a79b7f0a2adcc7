#pragma once

#include <cstdint>
#include <string>

namespace tavik::ads::sdk {

struct EAdUnitType {
    enum class E : std::int32_t {
        _SELECT = -2,
        _ALL = -1,
        _BANNER = 0,
        _INTERSTITIAL = 1,
        _REWARD = 2,
        _GAME_TOP = 3,
        _GAME_LIST = 4,
        _ERROR = -99,
    };

    // The value when it is a member (-2 to 4), else -99.
    static std::int32_t GetName(std::int32_t index);
    static std::int32_t GetIndex(E value);
    // The text of preference keys and logs ("Banner", "gametop", ...).
    static std::string GetString(E value);
    // The member's own name ("_BANNER"), used in log and crash texts.
    static std::string GetEnumName(E value);
};

}  // namespace tavik::ads::sdk
