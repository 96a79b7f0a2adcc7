#pragma once

#include "sdk/ads/scenarios/ScenarioDisplayed.h"

namespace tavik::ads::sdk {

class ScenarioBanner : public ScenarioDisplayed {
public:
    // Once per process; a second call does nothing. The waiting routine runs on `component`.
    static void Create(engine::Behaviour* component);
    static ScenarioBanner* _get() { return mc_this; }
    // Forgets the instance (tests that start a fresh SDK).
    static void DestroyInstance();

private:
    explicit ScenarioBanner(engine::Behaviour* component);
    void TimerSetHide() override;
    EGravity CurrentGravity() const override;

    static inline ScenarioBanner* mc_this = nullptr;
};

}  // namespace tavik::ads::sdk
