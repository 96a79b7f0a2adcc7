#pragma once

#include "sdk/ads/common/AdUnitsDataFull.h"
#include "sdk/ads/common/AdUnitsDataShort.h"

namespace tavik::ads::sdk {

// The unit ids and app ids of the networks, as the settings give them (live or test values).
class AdUnitsData {
public:
    AdUnitsDataFull m_admobAds;
    AdUnitsDataShort m_facebookAds;
    AdUnitsDataFull m_unityAds;
    AdUnitsDataShort m_appLovinAds;
    AdUnitsDataFull m_ironSource;
    AdUnitsDataShort m_huaweiAds;

    const IAdUnitsData& GetAdmob() const { return m_admobAds; }
    const IAdUnitsData& GetFacebook() const { return m_facebookAds; }
    const IAdUnitsData& GetUnityAds() const { return m_unityAds; }
    const IAdUnitsData& GetAppLovin() const { return m_appLovinAds; }
    const IAdUnitsData& GetIronSource() const { return m_ironSource; }
    const IAdUnitsData& GetHuAds() const { return m_huaweiAds; }
};

}  // namespace tavik::ads::sdk
