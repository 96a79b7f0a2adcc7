#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Behaviour.h"
#include "sdk/ads/common/ServiceSlot.h"

#include <functional>

namespace tavik::ads::sdk {

// Counts the app's active seconds once per frame on the SDK's entry component, reports session time at a
// fixed period and counts down the display time of the banner and the game top.
class ThreadTimer : public ServiceSlot<ThreadTimer> {
public:
    static constexpr const char* ROUTINE_NAME = "ThreadTimer";

    // The banner and game-top scenarios listen here for the end of a display time; they are made before
    // the timer, so the hooks are the class's own.
    static inline std::function<void()> OnThreadTimer_BannerFinish;
    static inline std::function<void()> OnThreadTimer_GameTopFinish;

    // Once per process; a second call does nothing.
    static void Create(engine::Behaviour* component);
    ~ThreadTimer();

    void SetSessionPeriod(int period) { m_sessionSendPeriod = period; }
    void SetAppPause(bool isPause) { m_isAppPause = isPause; }
    bool StartingTimerBanner(int _bannerTime);
    void FinishTimerBanner() { m_bannerTime = 0; }
    void BannerSetHide() { m_isBannerShow = false; }
    bool StartingTimerGameTop(int _gameListTime);
    void FinishTimerGameTop() { m_GameTopTime = 0; }
    void GameTopSetHide() { m_isGameTopShow = false; }
    void GameTopStoping();
    int GetActiveTimeInSecond(int _addTime);
    // Counting ends for good; only the timer's own routine stops.
    void Stop();

    int activeTimeSecond() const { return m_activeTimeSecond; }
    int bannerTime() const { return m_bannerTime; }
    int gameTopTime() const { return m_GameTopTime; }

private:
    explicit ThreadTimer(engine::Behaviour* component);
    engine::Routine Run();
    void OnWholeSecond();
    static bool CountDown(bool& isActive, bool& isShow, int& time);
    void StopRoutine();

    engine::Ref<engine::Behaviour> m_component;
    float _timeSecOne = 0.0f;
    int m_activeTimeSecond = 0;
    int m_sessionTime = 0;
    int m_sessionSendPeriod = 13;
    bool m_isBannerActive = false;
    bool m_isBannerShow = false;
    int m_bannerTime = -1;
    bool m_isGameTopActive = false;
    bool m_isGameTopShow = false;
    int m_GameTopTime = -1;
    bool m_isRun = true;
    bool m_isAppPause = false;
};

}  // namespace tavik::ads::sdk
