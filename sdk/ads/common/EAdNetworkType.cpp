/*
 * Turns ad networks into checked numbers and texts.
 */
#include "sdk/ads/common/EAdNetworkType.h"

namespace tavik::ads::sdk {

std::int32_t EAdNetworkType::GetName(std::int32_t index) { return index >= 0 && index <= 9 ? index : -99; }

std::int32_t EAdNetworkType::GetIndex(E value) { return GetName(static_cast<std::int32_t>(value)); }

std::string EAdNetworkType::GetString(E value) {
    // The order follows the enum's values, because the number is the index: _ADMOB (3) gives
    // "admob".
    static const char* const names[] = {"tavikcrosspromotion", "tavikexchange", "tavikadvertising", "admob",
                                        "facebook", "unityads", "huads", "applovin", "ironsource", "gameoffers"};
    const std::int32_t index = GetIndex(value);
    // GetIndex has already turned everything outside 0 to 9 into -99, so one sign test protects
    // the array.
    return index < 0 ? "error" : names[index];
}

}  // namespace tavik::ads::sdk
