#pragma once

#include "sdk/ads/common/AdsCallbacks.h"
#include "sdk/ads/scenarios/Scenario.h"

namespace tavik::ads::sdk {

// Shows a loaded interstitial when the game asks, at most once per interstitial period, and loads the
// next when the shown one has been closed.
class ScenarioInterstitial : public Scenario {
public:
    static void Create(engine::Behaviour* component);
    static ScenarioInterstitial* _get() { return mc_this; }
    static void DestroyInstance();

    // False (and the callback is dropped) when none is shown.
    bool Show(DL_OnInterstitialClosed _onInterstitialClosed);
    // The shown ad was closed and destroyed.
    void Destroy();

private:
    explicit ScenarioInterstitial(engine::Behaviour* component);

    static inline ScenarioInterstitial* mc_this = nullptr;

    std::int64_t m_timeShowingLast = -999;
    DL_OnInterstitialClosed mDL_OnInterstitialClosed;
};

}  // namespace tavik::ads::sdk
