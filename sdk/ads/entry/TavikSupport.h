#pragma once

#include <functional>

namespace tavik::ads::sdk {

using DL_OnInterstitialClosed = std::function<void()>;

// The game's static handle on the advertising SDK.
class TavikSupport {
public:
    // Asks for an interstitial; false while the SDK has none to show.
    static bool InterstitialShow(DL_OnInterstitialClosed onClosed);
};

}  // namespace tavik::ads::sdk
