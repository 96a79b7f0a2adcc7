#include "sdk/ads/entry/TavikSupport.h"

#include "engine/core/Log.h"

namespace tavik::ads::sdk {

bool TavikSupport::InterstitialShow(DL_OnInterstitialClosed /*onClosed*/) {
    engine::Log::Info("Interstitial requested; no ad network is connected");
    return false;
}

}  // namespace tavik::ads::sdk
