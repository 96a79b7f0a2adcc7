/*
 * Picks one ad type's three unit ids.
 */
#include "sdk/ads/common/AdUnitsDataShort.h"

namespace tavik::ads::sdk {

// The order matches EAdUnitPrice, so a price's number can index the result: _MEDIUM (1) gives the
// medium id.
std::array<std::string, 3> AdUnitsDataShort::GetUnitType(EAdUnitType::E type) const {
    switch (type) {
        case EAdUnitType::E::_BANNER: return {m_bannerLow, m_bannerMedium, m_bannerHigh};
        case EAdUnitType::E::_INTERSTITIAL: return {m_interstitialLow, m_interstitialMedium, m_interstitialHigh};
        case EAdUnitType::E::_REWARD: return {m_rewardLow, m_rewardMedium, m_rewardHigh};
        default: return {"", "", ""};
    }
}

}  // namespace tavik::ads::sdk
