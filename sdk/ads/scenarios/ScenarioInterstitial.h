#pragma once

#include "sdk/ads/common/AdsCallbacks.h"
#include "sdk/ads/common/ServiceSlot.h"
#include "sdk/ads/scenarios/Scenario.h"

namespace tavik::ads::sdk {

// Shows a loaded interstitial when the game asks, at most once per interstitial period, and loads the
// next when the shown one has been closed.
class ScenarioInterstitial : public Scenario, public ServiceSlot<ScenarioInterstitial> {
public:
    // Once per process; a second call does nothing.
    static void Create(engine::Behaviour* component);

    // False (and the callback is dropped) when none is shown.
    bool Show(DL_OnInterstitialClosed _onInterstitialClosed);
    // The shown ad was closed and destroyed.
    void Destroy();

private:
    explicit ScenarioInterstitial(engine::Behaviour* component);

    std::int64_t m_timeShowingLast = -999;  // run's seconds
    DL_OnInterstitialClosed mDL_OnInterstitialClosed;
};

}  // namespace tavik::ads::sdk
