/*
 * Numbers the ad networks and declares their conversions to number and text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tavik::ads::sdk {

struct EAdNetworkType {
    enum class E : std::int32_t {
        // The values index the name array in GetString, so they stay contiguous from 0; a new
        // member also needs a name there and a higher bound in GetName.
        _CROSS_PROMOTION = 0,
        _EXCHANGE = 1,
        _TAVIK_ADVERTISING = 2,
        _ADMOB = 3,
        _FACEBOOK = 4,
        _UNITY_ADS = 5,
        _HUADS = 6,
        _APPLOVIN = 7,
        _IRON_SOURCE = 8,
        _GAME_OFFERS = 9,
        _ERROR = -99,
    };

    // The value when it is a member (0 to 9), else -99.
    static std::int32_t GetName(std::int32_t index);
    static std::int32_t GetIndex(E value);
    static std::string GetString(E value);
};

}  // namespace tavik::ads::sdk
