#pragma once

#include <functional>
#include <string>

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
    // The maker's site address from the SDK's settings; "" until the SDK has been created with them.
    static std::string _urlYourSite();
    // Opens the store's list of the maker's other games through the SDK core; while no core runs, says
    // so in the log and does nothing.
    static void MoreGames();
};

}  // namespace tavik::ads::sdk
