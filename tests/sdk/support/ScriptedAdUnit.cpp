/*
 * Imitates an ad unit whose outcome the test decides. Load, Show and Destroy record what was asked
 * and move the status, while Loaded, FailedToLoad, Showing and Closed are called by the test and
 * pass the event on to the loader or the scenario. Which of them is told, and in what order,
 * depends on the scenario's ad unit type. The unit keeps references to both, so they must outlive
 * it.
 */
#include "tests/sdk/support/ScriptedAdUnit.h"

#include "sdk/ads/scenarios/ScenarioDisplayed.h"
#include "sdk/ads/scenarios/ScenarioInterstitial.h"
#include "sdk/ads/scenarios/ScenarioReward.h"
#include "sdk/ads/store/ThreadTimer.h"

#include <stdexcept>

namespace testing_support {

using namespace tavik::ads::sdk;

ScriptedAdUnit::ScriptedAdUnit(Scenario& scenario, EAdNetworkType::E network, IAdUnitFactory::UnitIds ids,
                               IOnAdUnitLoader& loader, bool failAtOnce)
    : network(network), ids(std::move(ids)), failAtOnce(failAtOnce), m_scenario(scenario), m_loader(loader) {}

bool ScriptedAdUnit::IsDisplayed() const {
    const auto type = m_scenario._eAdUnitType();
    return type == EAdUnitType::E::_BANNER || type == EAdUnitType::E::_GAME_TOP;
}

void ScriptedAdUnit::Load(bool isLoadedAndShowing, int price, int ruleId, const std::string& json) {
    if (throwingLoads > 0) {
        --throwingLoads;
        throw std::runtime_error("scripted unit: load broke");
    }
    // An ignored load reports neither success nor failure, which breaks a chain where each failure
    // leads straight to another load.
    if (loads.size() >= kRunawayLoads) return;
    loads.push_back({isLoadedAndShowing, price, ruleId, json});
    m_isLoadedAndShowing = isLoadedAndShowing;
    m_adUnitPrice = price;
    status = Status::Loading;
    // Runs last, after the price and status are stored, because FailedToLoad uses that price and
    // sets the final status.
    if (failAtOnce) FailedToLoad();
}

bool ScriptedAdUnit::Show(int time) {
    if (status != Status::Ready) return false;
    shows.push_back(time);
    // The timer's answer is kept for Showing, which reports a banner only when it was true.
    if (m_scenario._eAdUnitType() == EAdUnitType::E::_BANNER)
        m_isSendEventOnShowing = ThreadTimer::_get()->StartingTimerBanner(time);
    else if (m_scenario._eAdUnitType() == EAdUnitType::E::_GAME_TOP)
        m_isSendEventOnShowing = ThreadTimer::_get()->StartingTimerGameTop(time);
    return true;
}

void ScriptedAdUnit::Destroy() {
    ++destroys;
    // A full-screen unit keeps its status here and loses it in Closed instead.
    if (IsDisplayed()) status = Status::None;
}

void ScriptedAdUnit::Loaded() {
    // The status must be Ready before the loader or scenario is told, since Show refuses a unit in
    // any other state.
    status = Status::Ready;
    m_loader.SetLoadReady();
    if (!IsDisplayed()) return;
    auto& displayed = static_cast<ScenarioDisplayed&>(m_scenario);
    if (m_isLoadedAndShowing) {
        displayed.Show();
    } else if (displayed.m_ShowAfterLoading) {
        // Cleared before showing, so one pending request leads to one show and not to another
        // after the next load.
        displayed.m_ShowAfterLoading = false;
        displayed.Show();
    }
}

void ScriptedAdUnit::FailedToLoad() {
    status = Status::Failed;
    // Game-top units bypass the loader and move the scenario on directly.
    if (m_scenario._eAdUnitType() == EAdUnitType::E::_GAME_TOP) {
        m_scenario.AC_RunLoadNextAdUnit();
        return;
    }
    // A true result ends the handling here; only on false is the failed price reported to the
    // scenario and the next unit requested.
    if (m_loader.SetLoadFailed()) return;
    // The rule is spent at its last tried level.
    m_scenario.OnShowing(m_adUnitPrice);
    m_scenario.AC_RunLoadNextAdUnit();
}

void ScriptedAdUnit::Showing() {
    // Full-screen units always report, banners only when the timer allowed it, and game-top units
    // never do.
    if (!IsDisplayed() || (m_scenario._eAdUnitType() == EAdUnitType::E::_BANNER && m_isSendEventOnShowing))
        m_scenario.OnShowing(99);
}

void ScriptedAdUnit::Closed(bool rewarded) {
    status = Status::None;
    if (m_scenario._eAdUnitType() == EAdUnitType::E::_REWARD) {
        // The reward result is delivered before the next load is requested.
        static_cast<ScenarioReward&>(m_scenario).OnRewardFinished(rewarded);
        m_scenario.AC_RunLoadNextAdUnit();
    } else if (m_scenario._eAdUnitType() == EAdUnitType::E::_INTERSTITIAL) {
        static_cast<ScenarioInterstitial&>(m_scenario).Destroy();
    }
}

}  // namespace testing_support
