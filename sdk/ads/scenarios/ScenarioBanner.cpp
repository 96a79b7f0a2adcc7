/*
 * Ties the show and pause logic of ScenarioDisplayed to the banner's timer, gravity and start
 * setting. Create fills the slot and hooks the timer's finish callback, which leads to
 * OnTimerFinish; the destructor unhooks it.
 */
#include "sdk/ads/scenarios/ScenarioBanner.h"

#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/store/ThreadTimer.h"

namespace tavik::ads::sdk {

void ScenarioBanner::Create(engine::Behaviour* component) {
    if (mc_this != nullptr) return;
    mc_this.reset(new ScenarioBanner(component));
    ThreadTimer::OnThreadTimer_BannerFinish = [] {
        // Looks the slot up at each call, so the callback holds no pointer to the scenario.
        if (_get() != nullptr) _get()->OnTimerFinish();
    };
}

ScenarioBanner::~ScenarioBanner() { ThreadTimer::OnThreadTimer_BannerFinish = nullptr; }

// The start setting is read once, here; without IAdsGet the banner starts paused.
ScenarioBanner::ScenarioBanner(engine::Behaviour* component)
    : ScenarioDisplayed(EAdUnitType::E::_BANNER, component,
                        IAdsGet::_get() != nullptr && IAdsGet::_get()->_bannerStartAwake()) {}

void ScenarioBanner::TimerSetHide() {
    if (ThreadTimer::_get() != nullptr) ThreadTimer::_get()->BannerSetHide();
}

EGravity ScenarioBanner::CurrentGravity() const {
    return IAdsGet::_get() != nullptr ? IAdsGet::_get()->_eBannerGravity() : EGravity::BOTTOM;
}

}  // namespace tavik::ads::sdk
