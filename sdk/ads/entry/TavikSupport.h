#pragma once

#include <functional>

namespace tavik::ads::sdk {

using DL_OnInterstitialClosed = std::function<void()>;

// The game's static handle on the advertising SDK.
class TavikSupport {
public:
    // Asks for an interstitial; false while the SDK has none to show.
    static bool InterstitialShow(DL_OnInterstitialClosed onClosed);
    // The ad banner's height as a fraction of the screen height: the core's answer when banners are
    // used, else 0 (so 0 until the SDK has been made).
    static float BannerGetHeight();
};

}  // namespace tavik::ads::sdk
