#pragma once

#include "sdk/ads/common/EGravity.h"
#include "sdk/ads/scenarios/Scenario.h"

namespace tavik::ads::sdk {

// The banner and the game top: an ad is put on screen once it has loaded (unless paused) and replaced when
// its show time, counted by the timer while visible, has run out.
class ScenarioDisplayed : public Scenario {
public:
    // Show the first ad as soon as it has loaded; the ad unit clears it when it does.
    bool m_ShowAfterLoading;

    void SetPause(bool _isPause);
    void Show();
    void Hide();
    // The show time has run out: the ad goes and the next is loaded.
    void OnTimerFinish();
    void SetGravity();

    bool _isShow() const { return m_isShow; }
    bool _isPause() const { return m_isPause; }

protected:
    ScenarioDisplayed(EAdUnitType::E type, engine::Behaviour* component, bool startAwake);

    bool IsLoadedAndShowing() const override { return m_ShowAfterLoading || !m_isPause; }
    virtual void TimerSetHide() = 0;
    virtual EGravity CurrentGravity() const = 0;

    bool m_isShow = false;
    bool m_isPause;
};

}  // namespace tavik::ads::sdk
