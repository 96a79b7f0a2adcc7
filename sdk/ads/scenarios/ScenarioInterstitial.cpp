/*
 * Gates interstitials by the settings and by the time since the last one, and keeps the game's
 * callback from a successful Show until Destroy delivers it and asks for the next ad unit.
 */
#include "sdk/ads/scenarios/ScenarioInterstitial.h"

#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/common/SdkClock.h"

#include <utility>

namespace tavik::ads::sdk {

void ScenarioInterstitial::Create(engine::Behaviour* component) {
    if (mc_this == nullptr) mc_this.reset(new ScenarioInterstitial(component));
}

ScenarioInterstitial::ScenarioInterstitial(engine::Behaviour* component)
    : Scenario(EAdUnitType::E::_INTERSTITIAL, component) {}

bool ScenarioInterstitial::Show(DL_OnInterstitialClosed onClosed) {
    const IAdsGet* settings = IAdsGet::_get();
    if (settings == nullptr || !settings->_interstitialIsUse()) return false;
    const std::int64_t now = SdkClock::MonotonicSeconds();
    // With a last show at 100 and a period of 60, a call at 159 is refused and one at 160 goes on.
    if (now < m_timeShowingLast + settings->_interstitialPeriodShow()) return false;
    if (ShowFirstAvailableAdUnit() != EAdUnitLoadStatus::_READY) return false;
    m_timeShowingLast = now;
    mDL_OnInterstitialClosed = std::move(onClosed);
    return true;
}

void ScenarioInterstitial::Destroy() {
    // The member is emptied before the call, so a second Destroy cannot report the same closing
    // again.
    const auto onClosed = std::exchange(mDL_OnInterstitialClosed, nullptr);
    if (onClosed) onClosed();
    AC_RunLoadNextAdUnit();
}

}  // namespace tavik::ads::sdk
