#pragma once

#include "sdk/ads/scenarios/ScenarioDisplayed.h"

#include <string>
#include <vector>

namespace tavik::ads::sdk {

// The game top rotates through its rules instead of using them up, and never asks for new ones.
class ScenarioGameTop : public ScenarioDisplayed {
public:
    // Seconds each entry is shown; the curator's "TopShowTime".
    static inline int m_showTime = 3;
    // Index of the rule being served.
    static inline int m_priorityProgress = -1;

    static void Create(engine::Behaviour* component);
    static ScenarioGameTop* _get() { return mc_this; }
    static void DestroyInstance();

    DL_RunLoadNextAdUnit SetScenario(ARule::List _rules) override;
    void RunLoadNextAdUnit() override;
    void OnShowing(int) override {}

    std::vector<std::string> GetBlockInfoGameTopAll() const;

private:
    explicit ScenarioGameTop(engine::Behaviour* component);
    void TimerSetHide() override;
    EGravity CurrentGravity() const override;

    static inline ScenarioGameTop* mc_this = nullptr;
};

}  // namespace tavik::ads::sdk
