/*
 * Checks ad-type numbers and gives each ad type two texts, one for keys and logs, one equal to the
 * member's name.
 */
#include "sdk/ads/common/EAdUnitType.h"

namespace tavik::ads::sdk {

// Negative results are not all errors: -1 (_ALL) comes back as -1, while 5 gives -99.
std::int32_t EAdUnitType::GetName(std::int32_t index) { return index >= -2 && index <= 4 ? index : -99; }

std::int32_t EAdUnitType::GetIndex(E value) { return GetName(static_cast<std::int32_t>(value)); }

// Preference keys use these texts, so a changed spelling would no longer find values stored under
// the old one.
std::string EAdUnitType::GetString(E value) {
    switch (value) {
        case E::_SELECT: return "SELECT";
        case E::_ALL: return "All";
        case E::_BANNER: return "Banner";
        case E::_INTERSTITIAL: return "Interstitial";
        case E::_REWARD: return "Reward";
        case E::_GAME_TOP: return "gametop";
        case E::_GAME_LIST: return "gamelist";
        default: return "Error";
    }
}

std::string EAdUnitType::GetEnumName(E value) {
    switch (value) {
        case E::_SELECT: return "_SELECT";
        case E::_ALL: return "_ALL";
        case E::_BANNER: return "_BANNER";
        case E::_INTERSTITIAL: return "_INTERSTITIAL";
        case E::_REWARD: return "_REWARD";
        case E::_GAME_TOP: return "_GAME_TOP";
        case E::_GAME_LIST: return "_GAME_LIST";
        case E::_ERROR: return "_ERROR";
    }
    // Reached by a number that is no member, possible after a cast: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace tavik::ads::sdk
