#pragma once

#include "sdk/ads/common/ServiceSlot.h"
#include "sdk/ads/scenarios/ScenarioDisplayed.h"

namespace tavik::ads::sdk {

class ScenarioBanner : public ScenarioDisplayed, public ServiceSlot<ScenarioBanner> {
public:
    // Once per process; a second call does nothing. The waiting routine runs on `component`.
    static void Create(engine::Behaviour* component);
    ~ScenarioBanner() override;

private:
    explicit ScenarioBanner(engine::Behaviour* component);
    void TimerSetHide() override;
    EGravity CurrentGravity() const override;
};

}  // namespace tavik::ads::sdk
