/*
 * Keeps one ad network's banner, interstitial and reward unit ids, three levels each, readable
 * through the common interface.
 */
#pragma once

#include "sdk/ads/common/IAdUnitsData.h"

namespace tavik::ads::sdk {

class AdUnitsDataShort : public IAdUnitsData {
public:
    std::string m_bannerLow, m_bannerMedium, m_bannerHigh;
    std::string m_interstitialLow, m_interstitialMedium, m_interstitialHigh;
    std::string m_rewardLow, m_rewardMedium, m_rewardHigh;

    // No field holds an app id here, so the answer is always empty.
    std::string GetAppId() const override { return ""; }
    std::array<std::string, 3> GetUnitType(EAdUnitType::E type) const override;
};

}  // namespace tavik::ads::sdk
