#include "sdk/ads/scenarios/ScenarioInterstitial.h"

#include "sdk/ads/common/IAdsGet.h"

#include <utility>

namespace tavik::ads::sdk {

void ScenarioInterstitial::Create(engine::Behaviour* component) {
    if (mc_this == nullptr) mc_this = new ScenarioInterstitial(component);
}

void ScenarioInterstitial::DestroyInstance() {
    delete mc_this;
    mc_this = nullptr;
}

ScenarioInterstitial::ScenarioInterstitial(engine::Behaviour* component)
    : Scenario(EAdUnitType::E::_INTERSTITIAL, component) {}

bool ScenarioInterstitial::Show(DL_OnInterstitialClosed onClosed) {
    const IAdsGet* settings = IAdsGet::_get();
    if (settings == nullptr || !settings->_interstitialIsUse()) return false;
    const std::int64_t now = ReturnCurrentSeconds();
    if (now < m_timeShowingLast + settings->_interstitialPeriodShow()) return false;
    if (ShowFirstAvailableAdUnit() != EAdUnitLoadStatus::_READY) return false;
    m_timeShowingLast = now;
    mDL_OnInterstitialClosed = std::move(onClosed);
    return true;
}

void ScenarioInterstitial::Destroy() {
    const auto onClosed = std::exchange(mDL_OnInterstitialClosed, nullptr);
    if (onClosed) onClosed();
    AC_RunLoadNextAdUnit();
}

}  // namespace tavik::ads::sdk
