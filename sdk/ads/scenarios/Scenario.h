#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Behaviour.h"
#include "sdk/ads/common/EAdUnitLoadStatus.h"
#include "sdk/ads/common/EAdUnitType.h"
#include "sdk/ads/scenarios/ARule.h"
#include "sdk/ads/scenarios/AdUnitLoader.h"
#include "sdk/ads/scenarios/IAdUnitFactory.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tavik::ads::sdk {

// Works through one ad type's rules from the head: the head stays while it may still be shown, is
// counted when its ad is shown and goes when its limit is reached or its ad failed at every allowed price
// level. When the rules run out new ones are asked for, from the server at most every 55 s and from the
// stored defaults at most every 21 s; in between it waits. The throttles count the run's seconds, which a
// change of the device's clock does not move.
class Scenario {
public:
    using DL_RunLoadNextAdUnit = std::function<void()>;

    virtual ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // The scenario of an ad type (banner, interstitial, reward, game top); nullptr for others or when
    // it has not been made.
    static Scenario* OfType(EAdUnitType::E _eAdUnitType);

    // The ad units call it to load the next unit. A unit that fails at once calls back into it from
    // inside; that call is run after the current one returns instead of nesting, so no rule list can
    // exhaust the stack. A throw from a unit becomes a crash report.
    void AC_RunLoadNextAdUnit();

    // Takes the curator's rules; the returned action starts loading the first unit.
    virtual DL_RunLoadNextAdUnit SetScenario(ARule::List _rules);
    virtual void RunLoadNextAdUnit();
    virtual void OnShowing(int _price);
    // An answer to new rules brought none for this type: one that has run out asks again, throttled.
    virtual void OnNoNewRules();

    IExampleAdUnit* CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType, const IAdUnitFactory::UnitIds& _adUnitsId);
    void AddNetworks(const ARule& _rule);
    bool SetTypeAdUnit(EAdNetworkType::E _eAdNetworkType);
    void RemovedRules();
    EAdUnitLoadStatus ShowFirstAvailableAdUnit();
    void GetNewScenario();

    EAdUnitType::E _eAdUnitType() const { return me_adUnitType; }
    // Absent until the curator first sets rules.
    const std::optional<ARule::List>& _listRules() const { return ml_listRules; }
    bool _isWaiting() const { return m_isWaiting; }

protected:
    Scenario(EAdUnitType::E type, engine::Behaviour* component);

    // What the loader is told about showing the ad once it has loaded.
    virtual bool IsLoadedAndShowing() const { return false; }
    IExampleAdUnit* UnitOf(EAdNetworkType::E network) const;
    void ForEachUnit(const std::function<void(IExampleAdUnit&)>& action) const;

    // Run's seconds (SdkClock::MonotonicSeconds); the initial values lie long before any run.
    std::int64_t m_timeLastScenarioGet = 0;
    std::int64_t m_timeLastScenarioGetLocal = -22;
    bool m_isWaiting = false;
    EAdUnitType::E me_adUnitType;
    std::optional<ARule::List> ml_listRules;
    std::map<EAdNetworkType::E, std::unique_ptr<IExampleAdUnit>> md_adUnitExample;
    std::unique_ptr<AdUnitLoader> mi_adUnitLoader;
    bool m_isSend = true;

private:
    engine::Routine WaitScenario(float seconds);
    void RequestRules();
    void CountShowing(int price);
    IAdUnitFactory::UnitIds UnitIdsOf(EAdNetworkType::E network) const;
    std::string RoutineName() const;

    engine::Ref<engine::Behaviour> m_component;
    bool m_isLoadRunning = false;
    bool m_isLoadAgain = false;
};

}  // namespace tavik::ads::sdk
