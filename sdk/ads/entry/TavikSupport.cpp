#include "sdk/ads/entry/TavikSupport.h"

#include "engine/core/Log.h"
#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/common/IMain.h"

namespace tavik::ads::sdk {

bool TavikSupport::InterstitialShow(DL_OnInterstitialClosed /*onClosed*/) {
    engine::Log::Info("Interstitial requested; no ad network is connected");
    return false;
}

float TavikSupport::BannerGetHeight() {
    const IAdsGet* settings = IAdsGet::_get();
    IMain* main = IMain::_get();
    if (settings == nullptr || main == nullptr || !settings->_bannerIsUse()) return 0.0f;
    return main->BannerGetHeight();
}

}  // namespace tavik::ads::sdk
