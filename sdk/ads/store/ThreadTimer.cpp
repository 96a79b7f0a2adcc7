#include "sdk/ads/store/ThreadTimer.h"

#include "engine/core/Time.h"
#include "sdk/ads/common/CrashGuard.h"
#include "sdk/ads/common/INetRequest.h"

namespace tavik::ads::sdk {

void ThreadTimer::Create(engine::Behaviour* component) {
    if (mc_this != nullptr) return;
    mc_this.reset(new ThreadTimer(component));
    if (component != nullptr) component->StartRoutine(ROUTINE_NAME, _get()->Run());
}

ThreadTimer::ThreadTimer(engine::Behaviour* component) : m_component(component) {}

// The routine refers to this timer.
ThreadTimer::~ThreadTimer() { StopRoutine(); }

void ThreadTimer::StopRoutine() {
    if (auto* component = m_component.get()) component->StopRoutine(ROUTINE_NAME);
}

engine::Routine ThreadTimer::Run() {
    while (m_isRun) {
        co_await engine::WaitForFrames{1};
        if (!m_isRun || m_isAppPause) continue;
        _timeSecOne += engine::Time::deltaTime();
        // One whole second per frame at most: a long frame is worked off over the next frames.
        if (_timeSecOne > 1.0f) {
            _timeSecOne -= 1.0f;
            OnWholeSecond();
        }
    }
}

void ThreadTimer::OnWholeSecond() {
    ++m_activeTimeSecond;
    if (m_activeTimeSecond - m_sessionTime >= m_sessionSendPeriod) {
        m_sessionTime += m_sessionSendPeriod;
        if (INetRequest::_get() != nullptr) INetRequest::_get()->SendSessionTime(m_sessionTime);
    }
    // The scenarios' reactions run inside this routine: a throw there must not end the timer.
    if (CountDown(m_isBannerActive, m_isBannerShow, m_bannerTime) && OnThreadTimer_BannerFinish)
        CrashGuard::Run("ThreadTimer", "FinishTimerBanner", OnThreadTimer_BannerFinish);
    if (CountDown(m_isGameTopActive, m_isGameTopShow, m_GameTopTime) && OnThreadTimer_GameTopFinish)
        CrashGuard::Run("ThreadTimer", "FinishTimerGameTop", OnThreadTimer_GameTopFinish);
}

// Counts a visible countdown down by one second; true when it has just run out.
bool ThreadTimer::CountDown(bool& isActive, bool& isShow, int& time) {
    if (!isActive || !isShow) return false;
    time = time > 0 ? time - 1 : 0;  // a show time from the server may be 0 or negative
    if (time > 0) return false;
    isShow = false;
    isActive = false;
    time = -1;
    return true;
}

bool ThreadTimer::StartingTimerBanner(int bannerTime) {
    m_isBannerShow = true;
    if (m_bannerTime != -1) return false;
    m_bannerTime = bannerTime;
    m_isBannerActive = true;
    return true;
}

bool ThreadTimer::StartingTimerGameTop(int gameListTime) {
    m_isGameTopShow = true;
    if (m_GameTopTime != -1) return false;
    m_GameTopTime = gameListTime;
    m_isGameTopActive = true;
    return true;
}

void ThreadTimer::GameTopStoping() {
    m_GameTopTime = -1;
    m_isGameTopActive = false;
    m_isGameTopShow = false;
}

int ThreadTimer::GetActiveTimeInSecond(int addTime) {
    m_activeTimeSecond += addTime;
    return m_activeTimeSecond;
}

void ThreadTimer::Stop() {
    m_isRun = false;
    StopRoutine();
}

}  // namespace tavik::ads::sdk
