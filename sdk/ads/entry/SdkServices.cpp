/*
 * Starts and ends the SDK's service objects in a fixed order. Create first copies what the later
 * services need out of the settings, then makes the services; Destroy ends them and resets the
 * static values that no service object owns.
 */
#include "sdk/ads/entry/SdkServices.h"

#include "engine/net/HttpSettings.h"
#include "sdk/ads/common/IMain.h"
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/net/BuildConfig.h"
#include "sdk/ads/net/NetInfo.h"
#include "sdk/ads/net/NetRequest.h"
#include "sdk/ads/net/TRate.h"
#include "sdk/ads/scenarios/IAdUnitFactory.h"
#include "sdk/ads/scenarios/ScenarioBanner.h"
#include "sdk/ads/scenarios/ScenarioGameTop.h"
#include "sdk/ads/scenarios/ScenarioInterstitial.h"
#include "sdk/ads/scenarios/ScenarioReward.h"
#include "sdk/ads/store/DevInfo.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "sdk/ads/store/dbLocal.h"

namespace tavik::ads::sdk {

void SdkServices::Create(TavikAdsSettings settings, engine::Behaviour* entry, const std::string& packageName) {
    // The settings service is the mark that Create has run; Destroy ends it, which allows the next
    // Create.
    if (TavikAdsSettings::_get() != nullptr) return;
    BuildConfig::Apply(settings);
    NetInfo::_TAVIK_ADS_ACCOUNT_ID = settings.m_tavikAdsAccountId;
    const std::string authToken = "?id=" + settings.m_tavikAdsAccountId + "&token=" + settings.m_tavikAdsToken;
    engine::HttpSettings http;
    http.connectTimeoutSeconds = settings.m_netConnectTimeoutSeconds;
    http.totalTimeoutSeconds = settings.m_netTotalTimeoutSeconds;
    // Taken before the move below, after which settings must no longer be read.
    const EStoreType storeType = settings.me_storeType;

    TavikAdsSettings::Create(std::move(settings));  // first: the scenarios read their start flags from it
    dbLocal::Create();
    Qurator::Create();
    ScenarioBanner::Create(entry);
    ScenarioInterstitial::Create(entry);
    ScenarioReward::Create(entry);
    ScenarioGameTop::Create(entry);
    ThreadTimer::Create(entry);
    NetRequest::Create(entry, authToken, http);
    DevInfo::Create(packageName, storeType);
}

void SdkServices::Destroy() {
    IMain::DestroyInstance();
    DevInfo::DestroyInstance();
    NetRequest::DestroyInstance();
    ThreadTimer::DestroyInstance();
    ScenarioGameTop::DestroyInstance();
    ScenarioReward::DestroyInstance();
    ScenarioInterstitial::DestroyInstance();
    ScenarioBanner::DestroyInstance();
    // Its destructor also clears the static list of announced networks.
    Qurator::DestroyInstance();
    dbLocal::DestroyInstance();
    IAdUnitFactory::DestroyInstance();
    TavikAdsSettings::DestroyInstance();

    // Static values outlive the services, so they are put back by hand.
    NetBase::_AUTH_TOKEN.clear();
    NetInfo::_TAVIK_ADS_ACCOUNT_ID.clear();
    TRate::_RATE_APP_TIME_SHOW_NEXT = TRate::_QID = TRate::_MIN_COUNT_STAR_FOR_SHOW = -1;
    // Default settings have empty server bases, so the SDK is offline until the next Create.
    BuildConfig::Apply(TavikAdsSettings{});
}

}  // namespace tavik::ads::sdk
