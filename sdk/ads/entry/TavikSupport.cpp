/*
 * Passes the game's calls on to the SDK core and its settings. Both are looked up afresh at each
 * call and nothing is kept here, so banner height and site address asked for too early come back
 * as 0 and "".
 */
#include "sdk/ads/entry/TavikSupport.h"

#include "engine/core/Log.h"
#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/common/IMain.h"
#include "sdk/ads/common/TavikAdsSettings.h"

namespace tavik::ads::sdk {

bool TavikSupport::InterstitialShow(DL_OnInterstitialClosed /*onClosed*/) {
    engine::Log::Info("Interstitial requested; no ad network is connected");
    return false;
}

float TavikSupport::BannerGetHeight() {
    const IAdsGet* settings = IAdsGet::_get();
    IMain* main = IMain::_get();
    // The null tests come first, since the banner switch can be read only through existing
    // settings.
    if (settings == nullptr || main == nullptr || !settings->_bannerIsUse()) return 0.0f;
    return main->BannerGetHeight();
}

std::string TavikSupport::_urlYourSite() {
    const TavikAdsSettings* settings = TavikAdsSettings::_get();
    return settings != nullptr ? settings->m_urlYourSite : std::string();
}

void TavikSupport::MoreGames() {
    IMain* main = IMain::_get();
    if (main == nullptr) {
        engine::Log::Info("More games asked for; the SDK is not running, so nothing is opened");
        return;
    }
    const TavikAdsSettings* settings = TavikAdsSettings::_get();
    // A core without settings still gets the call, with an empty developer name.
    main->MoreGames(settings != nullptr ? settings->m_developerName : std::string());
}

}  // namespace tavik::ads::sdk
