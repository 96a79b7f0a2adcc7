/*
 * Keeps a queue of rules and one ad unit per network, and turns the head rule into a load.
 * SetScenario fills the queue and makes the units, AC_RunLoadNextAdUnit hands the head to the
 * loader, and CountShowing drops heads that are used up. An empty queue leads to GetNewScenario,
 * which asks the server, has the curator read the defaults, or starts a timed wait. New rules come
 * back by way of the curator, which the answers look up again when they arrive.
 */
#include "sdk/ads/scenarios/Scenario.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/ads/common/CrashGuard.h"
#include "sdk/ads/common/IMain.h"
#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/common/SdkClock.h"
#include "sdk/ads/net/BuildConfig.h"
#include "sdk/ads/scenarios/IQurator.h"
#include "sdk/ads/scenarios/ScenarioBanner.h"
#include "sdk/ads/scenarios/ScenarioGameTop.h"
#include "sdk/ads/scenarios/ScenarioInterstitial.h"
#include "sdk/ads/scenarios/ScenarioReward.h"

#include <algorithm>

namespace tavik::ads::sdk {

namespace {

// Marks a scenario as waiting for as long as its waiting routine lives, however that routine ends.
class WaitingMark {
public:
    explicit WaitingMark(bool& isWaiting) : m_isWaiting(isWaiting) { m_isWaiting = true; }
    ~WaitingMark() { m_isWaiting = false; }
    // A copy would clear the flag when destroyed, while the routine is still waiting.
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;

private:
    bool& m_isWaiting;
};

}  // namespace

Scenario::Scenario(EAdUnitType::E type, engine::Behaviour* component)
    : me_adUnitType(type), mi_adUnitLoader(std::make_unique<AdUnitLoader>()), m_component(component) {}

Scenario::~Scenario() {
    // The waiting routine refers to this scenario.
    if (auto* component = m_component.get()) component->StopRoutine(RoutineName());
}

// Start and stop must use the same name; the ad type in it keeps the scenarios' waits apart.
std::string Scenario::RoutineName() const { return "Scenario_Wait_" + EAdUnitType::GetString(me_adUnitType); }

Scenario* Scenario::OfType(EAdUnitType::E type) {
    switch (type) {
        case EAdUnitType::E::_BANNER: return ScenarioBanner::_get();
        case EAdUnitType::E::_INTERSTITIAL: return ScenarioInterstitial::_get();
        case EAdUnitType::E::_REWARD: return ScenarioReward::_get();
        case EAdUnitType::E::_GAME_TOP: return ScenarioGameTop::_get();
        default: return nullptr;
    }
}

Scenario::DL_RunLoadNextAdUnit Scenario::SetScenario(ARule::List rules) {
    // Even an empty list counts as set: the next run then asks for new rules, whereas an absent
    // list makes it return at once.
    ml_listRules.emplace();
    mi_adUnitLoader->Clear();
    for (auto& rule : rules) {
        // Has to come before the move, which leaves rule null.
        AddNetworks(*rule);
        ml_listRules->push_back(std::move(rule));
    }
    // Finds the scenario again when run: it holds nothing that could outlive it.
    return [type = me_adUnitType] {
        if (Scenario* scenario = OfType(type)) scenario->AC_RunLoadNextAdUnit();
    };
}

// Units outlive a change of rules and are reused, one per network. A network whose unit could not
// be made is not stored, so its next rule tries again.
void Scenario::AddNetworks(const ARule& rule) {
    const EAdNetworkType::E network = rule.GetAdNetworkType();
    // ironSource has no unit: its rules are dropped when they reach the head.
    if (network == EAdNetworkType::E::_IRON_SOURCE || md_adUnitExample.contains(network)) return;
    CreateTemplateAdUnit(network, UnitIdsOf(network));
}

IExampleAdUnit* Scenario::CreateTemplateAdUnit(EAdNetworkType::E network, const IAdUnitFactory::UnitIds& ids) {
    IAdUnitFactory* factory = IAdUnitFactory::_get();
    if (factory == nullptr) return nullptr;
    auto unit = factory->CreateAdUnit(*this, network, ids, *mi_adUnitLoader);
    if (unit == nullptr) return nullptr;
    // Assigning over an existing entry destroys the old unit, which is why AddNetworks looks for
    // one first.
    return (md_adUnitExample[network] = std::move(unit)).get();
}

IAdUnitFactory::UnitIds Scenario::UnitIdsOf(EAdNetworkType::E network) const {
    const IMain* main = IMain::_get();
    if (main == nullptr) return std::nullopt;
    const AdUnitsData& data = main->_adUnitsData();
    switch (network) {
        case EAdNetworkType::E::_ADMOB: return data.GetAdmob().GetUnitType(me_adUnitType);
        case EAdNetworkType::E::_FACEBOOK: return data.GetFacebook().GetUnitType(me_adUnitType);
        case EAdNetworkType::E::_UNITY_ADS: return data.GetUnityAds().GetUnitType(me_adUnitType);
        case EAdNetworkType::E::_APPLOVIN: return data.GetAppLovin().GetUnitType(me_adUnitType);
        case EAdNetworkType::E::_HUADS: return data.GetHuAds().GetUnitType(me_adUnitType);
        // No ids does not mean no unit: AddNetworks still asks the factory to make one.
        default: return std::nullopt;
    }
}

IExampleAdUnit* Scenario::UnitOf(EAdNetworkType::E network) const {
    const auto found = md_adUnitExample.find(network);
    return found == md_adUnitExample.end() ? nullptr : found->second.get();
}

void Scenario::ForEachUnit(const std::function<void(IExampleAdUnit&)>& action) const {
    // A unit stored under _ERROR is passed over.
    for (const auto& [network, unit] : md_adUnitExample)
        if (network != EAdNetworkType::E::_ERROR) action(*unit);
}

// On false the loader keeps the unit it had before.
bool Scenario::SetTypeAdUnit(EAdNetworkType::E network) {
    IExampleAdUnit* unit = UnitOf(network);
    if (unit == nullptr) return false;
    mi_adUnitLoader->SetAdUnit(unit);
    return true;
}

void Scenario::AC_RunLoadNextAdUnit() {
    // A call from inside a running load only leaves a request. If three units in a row fail at
    // once, the loop below makes three further rounds at the same stack depth.
    if (m_isLoadRunning) {
        m_isLoadAgain = true;
        return;
    }
    m_isLoadRunning = true;
    CrashGuard::Run("Scenario", "RunLoadNextAdUnit: " + EAdUnitType::GetEnumName(me_adUnitType), [this] {
        do {
            // Cleared before the round, since clearing it afterwards would lose a request made
            // during the round.
            m_isLoadAgain = false;
            RunLoadNextAdUnit();
        } while (m_isLoadAgain);
    });
    // Also after a throw: a flag left set would keep this scenario from ever loading again.
    m_isLoadRunning = false;
    // A request noted in a round that threw is dropped, not run.
    m_isLoadAgain = false;
}

void Scenario::RunLoadNextAdUnit() {
    if (!ml_listRules) return;
    // Heads that are used up or have no unit are popped until one can load. With a rule at 2 of 2,
    // an ironSource rule and an unlimited rule that has a unit, the first two go and the third is
    // loaded.
    while (!ml_listRules->empty()) {
        const ARule& head = *ml_listRules->front();
        if (head.IsHaveSomethingToShow() && SetTypeAdUnit(head.GetAdNetworkType())) {
            // The loader copies the rule's values, so the head may be popped before the load has
            // finished.
            mi_adUnitLoader->RunLoader(IsLoadedAndShowing(), static_cast<int>(head.GetAdUnitPrice()), head.GetRuleId(),
                                       head.GetShowTime(), head.GetJson());
            return;
        }
        RemovedRules();
    }
    GetNewScenario();
}

void Scenario::RemovedRules() {
    if (ml_listRules && !ml_listRules->empty()) ml_listRules->pop_front();
}

void Scenario::OnShowing(int price) {
    CrashGuard::Run("Scenario", "OnShowing: " + EAdUnitType::GetEnumName(me_adUnitType), [&] { CountShowing(price); });
}

void Scenario::OnNoNewRules() {
    // A list that was never set is left alone; only one that has been used up asks again.
    if (ml_listRules && ml_listRules->empty()) GetNewScenario();
}

void Scenario::CountShowing(int price) {
    if (!ml_listRules || ml_listRules->empty()) return;
    ARule& head = *ml_listRules->front();
    if (head.GetCountShowingLimit() >= 0) {
        // With limit 3 and count 2 this showing makes 3, and the rule goes. With limit 0 the first
        // showing removes it. Removal starts no load; the next run takes the new head.
        head.SetCountShowingValue(head.GetCountShowingValue() + 1);
        if (head.GetCountShowingLimit() == 0 || head.GetCountShowingValue() >= head.GetCountShowingLimit())
            RemovedRules();
    } else if (head.GetAdNetworkType() == EAdNetworkType::E::_CROSS_PROMOTION ||
               price == static_cast<int>(head.GetAdUnitPrice())) {
        // Rules without a limit are not counted. They go once shown at their lowest allowed price,
        // as no cheaper level is left: a rule down to _LOW stays after a showing at _HIGH and goes
        // after one at _LOW. Cross promotion goes after one showing at whatever price.
        RemovedRules();
    }
}

EAdUnitLoadStatus Scenario::ShowFirstAvailableAdUnit() {
    const EAdUnitLoadStatus result = mi_adUnitLoader->ShowAdUnitReady();
    // A successful show arms the error event again, so a row of failures sends at most one.
    // Failed, failed, ready, failed reports the first and the last; _NONE changes nothing.
    if (result == EAdUnitLoadStatus::_READY) m_isSend = true;
    if (result == EAdUnitLoadStatus::_FAILED && m_isSend) {
        m_isSend = false;
        if (INetRequest::_get() != nullptr)
            // Fixed network, level and ad id: the event server knows a failed show of this kind by them.
            INetRequest::_get()->SendEventShowingError(EAdNetworkType::E::_CROSS_PROMOTION, 0, "not333", me_adUnitType,
                                                      "_ShowFirstAvailableAdUnit");
    }
    return result;
}

void Scenario::GetNewScenario() {
    // One wait at a time: when it ends, the routine calls this method again itself.
    if (m_isWaiting) return;
    const std::int64_t now = SdkClock::MonotonicSeconds();
    if (now - m_timeLastScenarioGet >= BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO) {
        // Stamped before the request, so one that fails or cannot be sent still uses up the
        // interval.
        m_timeLastScenarioGet = now;
        RequestRules();
    } else if (now - m_timeLastScenarioGetLocal >= BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL) {
        // Stamped before parsing, so that a call back into this method from the curator meets the
        // throttle instead of parsing again.
        m_timeLastScenarioGetLocal = now;
        if (IQurator::_get() != nullptr) IQurator::_get()->ParseScenarioNew(me_adUnitType, "", true);
    } else {
        // Not an error but a normal wait: the line keeps the level it has always had, so filters on it still match.
        engine::Log::Error("--->> GetNewScenario: {} WAIT", EAdUnitType::GetEnumName(me_adUnitType));
        // The earlier of the two limits ends the wait. With limits of 55 and 21 s, a server
        // request at 100 and defaults read at 101, a call at 102 gets min(122, 155) = 122 and
        // waits 122 - 102 + 1 = 21 s. Both limits still lie ahead here, so the wait is at least 2
        // s.
        const std::int64_t next =
            std::min(m_timeLastScenarioGetLocal + BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL,
                     m_timeLastScenarioGet + BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO);
        // The routine marks the wait itself: a start refused (inactive object) leaves none behind.
        if (auto* component = m_component.get())
            component->StartRoutine(RoutineName(), WaitScenario(static_cast<float>(next - now + 1)));
    }
}

void Scenario::RequestRules() {
    INetRequest* net = INetRequest::_get();
    const IQurator* qurator = IQurator::_get();
    if (net == nullptr || qurator == nullptr) return;
    // The answers capture the type and not this scenario, which may be gone when they arrive.
    const EAdUnitType::E type = me_adUnitType;
    // Before the curator's init is done, the init request is sent in place of the scenario
    // request, and its answer goes to OnInit.
    if (qurator->_isInitDone()) {
        net->QuratorScenarioGet(
            [type](const std::string& answer, std::optional<EAdUnitType::E>) {
                if (IQurator::_get() != nullptr) IQurator::_get()->ParseScenarioNew(type, answer, false);
            },
            type, true);
    } else {
        net->QuratorInit(
            [type](const std::string& answer, std::optional<EAdUnitType::E>) {
                if (IQurator::_get() != nullptr) IQurator::_get()->OnInit(type, answer);
            },
            type, "", true);
    }
}

engine::Routine Scenario::WaitScenario(float seconds) {
    {
        // Lives only in this inner block, so the flag is down before GetNewScenario runs; with it
        // still set, that call would return at once and the asking would stop.
        const WaitingMark waiting(m_isWaiting);
        float rest = seconds;
        while (rest > 0.0f) {
            co_await engine::WaitForFrames{1};
            // Counts frame time, so a wait of 1 s at 0.25 s a frame takes four frames.
            rest -= engine::Time::deltaTime();
        }
    }
    GetNewScenario();
}

}  // namespace tavik::ads::sdk
