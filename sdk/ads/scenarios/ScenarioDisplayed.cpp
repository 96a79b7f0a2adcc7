/*
 * Puts loaded ads on screen and takes them off again, guided by the pause and show flags. A failed
 * show or a finished timer leads back to AC_RunLoadNextAdUnit for the next ad.
 */
#include "sdk/ads/scenarios/ScenarioDisplayed.h"

namespace tavik::ads::sdk {

ScenarioDisplayed::ScenarioDisplayed(EAdUnitType::E type, engine::Behaviour* component, bool startAwake)
    : Scenario(type, component), m_ShowAfterLoading(startAwake), m_isPause(!startAwake) {}

void ScenarioDisplayed::SetPause(bool isPause) {
    if (isPause == m_isPause) return;
    // Must change before Show, which returns at once while paused.
    m_isPause = isPause;
    if (isPause)
        Hide();
    else
        Show();
}

void ScenarioDisplayed::Show() {
    if (m_isPause) return;
    switch (mi_adUnitLoader->ShowAdUnitReady()) {
        case EAdUnitLoadStatus::_FAILED:
            m_isShow = false;
            AC_RunLoadNextAdUnit();
            return;
        case EAdUnitLoadStatus::_READY: m_isShow = true; return;
        // No unit is set yet, so there is nothing to show or replace.
        default: return;
    }
}

void ScenarioDisplayed::Hide() {
    // With nothing marked as shown, neither the timer nor the unit is touched.
    if (!m_isShow) return;
    m_isShow = false;
    TimerSetHide();
    mi_adUnitLoader->Hide();
}

void ScenarioDisplayed::OnTimerFinish() {
    m_isShow = false;
    mi_adUnitLoader->OnTimerFinish();
    AC_RunLoadNextAdUnit();
}

void ScenarioDisplayed::SetGravity() {
    const EGravity gravity = CurrentGravity();
    // Reaches the units of other networks too, so a later switch keeps the position.
    ForEachUnit([gravity](IExampleAdUnit& unit) { unit.SetGravity(gravity); });
}

}  // namespace tavik::ads::sdk
