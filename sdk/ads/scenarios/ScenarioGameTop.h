#pragma once

#include "sdk/ads/common/ServiceSlot.h"
#include "sdk/ads/scenarios/ScenarioDisplayed.h"

#include <string>
#include <vector>

namespace tavik::ads::sdk {

// The game top rotates through its rules instead of using them up, and never asks for new ones. A whole
// round in which no entry loads ends the rotation until the next request (a show, a display time over,
// new rules), so entries that all fail neither spin nor reload without end.
class ScenarioGameTop : public ScenarioDisplayed, public ServiceSlot<ScenarioGameTop> {
public:
    // Seconds each entry is shown; the curator's "TopShowTime".
    static inline int m_showTime = 3;
    // Index of the rule being served.
    static inline int m_priorityProgress = -1;

    static void Create(engine::Behaviour* component);
    ~ScenarioGameTop() override;

    DL_RunLoadNextAdUnit SetScenario(ARule::List _rules) override;
    void RunLoadNextAdUnit() override;
    void OnShowing(int) override {}
    void OnNoNewRules() override {}

    std::vector<std::string> GetBlockInfoGameTopAll() const;

private:
    explicit ScenarioGameTop(engine::Behaviour* component);
    void TimerSetHide() override;
    EGravity CurrentGravity() const override;

    // Entries tried since one last loaded, and the loader's count of loads when that was seen.
    int m_roundTries = 0;
    long m_loadsSeen = 0;
};

}  // namespace tavik::ads::sdk
