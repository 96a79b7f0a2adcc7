#include "sdk/ads/scenarios/ScenarioGameTop.h"

#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/store/ThreadTimer.h"

namespace tavik::ads::sdk {

void ScenarioGameTop::Create(engine::Behaviour* component) {
    if (mc_this != nullptr) return;
    mc_this.reset(new ScenarioGameTop(component));
    ThreadTimer::OnThreadTimer_GameTopFinish = [] {
        if (_get() != nullptr) _get()->OnTimerFinish();
    };
}

ScenarioGameTop::~ScenarioGameTop() {
    ThreadTimer::OnThreadTimer_GameTopFinish = nullptr;
    m_showTime = 3;
    m_priorityProgress = -1;
}

ScenarioGameTop::ScenarioGameTop(engine::Behaviour* component)
    : ScenarioDisplayed(EAdUnitType::E::_GAME_TOP, component,
                        IAdsGet::_get() != nullptr && IAdsGet::_get()->_gameTopStartAwake()) {}

Scenario::DL_RunLoadNextAdUnit ScenarioGameTop::SetScenario(ARule::List rules) {
    auto start = Scenario::SetScenario(std::move(rules));
    m_priorityProgress = -1;
    m_roundTries = 0;
    return start;
}

void ScenarioGameTop::RunLoadNextAdUnit() {
    if (!ml_listRules) return;
    const int count = static_cast<int>(ml_listRules->size());
    if (mi_adUnitLoader->_loadsReady() != m_loadsSeen) {  // an entry has loaded: a new round begins
        m_loadsSeen = mi_adUnitLoader->_loadsReady();
        m_roundTries = 0;
    }
    while (true) {
        if (m_roundTries >= count) {
            m_roundTries = 0;  // the next request starts a new round
            return;
        }
        if (m_priorityProgress + 1 < count) {
            ++m_priorityProgress;
            ++m_roundTries;
            const ARule& rule = *(*ml_listRules)[static_cast<std::size_t>(m_priorityProgress)];
            // The rule id handed on is the rule's place in the list; the show time is the global one.
            if (rule.GetAdNetworkType() == EAdNetworkType::E::_GAME_OFFERS && SetTypeAdUnit(rule.GetAdNetworkType())) {
                mi_adUnitLoader->RunLoader(IsLoadedAndShowing(), static_cast<int>(rule.GetAdUnitPrice()),
                                           m_priorityProgress, m_showTime, rule.GetJson());
                return;
            }
        }
        // End of the list, or an entry without a unit: round again, unless nothing past the first was served.
        if (m_priorityProgress <= 0) return;
        m_priorityProgress = -1;
    }
}

std::vector<std::string> ScenarioGameTop::GetBlockInfoGameTopAll() const {
    std::vector<std::string> all;
    if (ml_listRules)
        for (const auto& rule : *ml_listRules) all.push_back(rule->GetJson());
    return all;
}

void ScenarioGameTop::TimerSetHide() {
    if (ThreadTimer::_get() != nullptr) ThreadTimer::_get()->GameTopSetHide();
}

EGravity ScenarioGameTop::CurrentGravity() const {
    return IAdsGet::_get() != nullptr ? IAdsGet::_get()->_eGameTopGravity() : EGravity::BOTTOM_LEFT;
}

}  // namespace tavik::ads::sdk
