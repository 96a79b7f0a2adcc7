/*
 * Drives the SDK's one-second timer with simulated frames and checks what it counts: active time,
 * session reports, and the banner and game-top countdowns. The fixture creates the SDK and hooks
 * the two static finish callbacks to counters. Each test then steps time through the rig and reads
 * the timer, the counters or the requests that reached the rig's server. The timer runs as a named
 * routine on the entry component, which it shares with other routines.
 */
#include "sdk/ads/store/ThreadTimer.h"

#include "tests/sdk/support/SdkRig.h"

#include <gtest/gtest.h>

namespace {

using tavik::ads::sdk::ThreadTimer;
using testing_support::SdkRig;

// Counts once before its first wait, then once per frame. The counter is held by reference, so it
// must outlive the last step of the routine.
engine::Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await engine::WaitForFrames{1};
    }
}

class ThreadTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Create();
        ThreadTimer::OnThreadTimer_BannerFinish = [this] { ++bannerFinished; };
        ThreadTimer::OnThreadTimer_GameTopFinish = [this] { ++gameTopFinished; };
    }
    // The callbacks are static and capture this fixture, so they must be cleared before it is
    // destroyed.
    void TearDown() override {
        ThreadTimer::OnThreadTimer_BannerFinish = nullptr;
        ThreadTimer::OnThreadTimer_GameTopFinish = nullptr;
    }
    ThreadTimer& timer() { return *ThreadTimer::_get(); }

    SdkRig rig;
    int bannerFinished = 0;
    int gameTopFinished = 0;
};

TEST_F(ThreadTimerTest, ALongFrameIsWorkedOffOneSecondPerFrame) {
    // Each frame takes one second off the backlog: 3.5 leaves 2.5, then 1.5, then 0.5, which is
    // too little for a fourth.
    rig.StepFrame(3.5);
    EXPECT_EQ(timer().activeTimeSecond(), 1);
    rig.StepFrame(0.0);
    EXPECT_EQ(timer().activeTimeSecond(), 2);
    rig.StepFrame(0.0);
    EXPECT_EQ(timer().activeTimeSecond(), 3);
    rig.StepFrame(0.0);
    rig.StepFrame(0.0);
    EXPECT_EQ(timer().activeTimeSecond(), 3);  // the half second left waits for more time
}

TEST_F(ThreadTimerTest, ReportsSessionTimeEveryPeriodOfActiveTime) {
    rig.RunSeconds(40.0);
    auto sessions = rig.server().Requests("/api/session");
    ASSERT_EQ(sessions.size(), 3u);
    EXPECT_EQ(sessions[0].Field("TimerSec"), "13");
    EXPECT_EQ(sessions[1].Field("TimerSec"), "26");
    EXPECT_EQ(sessions[2].Field("TimerSec"), "39");

    // Paused time does not count; a new period applies from the next report on.
    timer().SetAppPause(true);
    rig.RunSeconds(30.0);
    EXPECT_EQ(rig.server().Count("/api/session"), 3);
    timer().SetAppPause(false);
    timer().SetSessionPeriod(20);
    rig.RunSeconds(20.0);
    sessions = rig.server().Requests("/api/session");
    ASSERT_EQ(sessions.size(), 4u);
    // The last report was at 39, so the new period of 20 ends at 59. The second already counted
    // before the pause is included.
    EXPECT_EQ(sessions[3].Field("TimerSec"), "59");
}

TEST_F(ThreadTimerTest, BannerCountdownHaltsWhileHidden) {
    EXPECT_TRUE(timer().StartingTimerBanner(30));
    EXPECT_FALSE(timer().StartingTimerBanner(30));  // a running countdown is not restarted
    rig.RunSeconds(10.0);
    EXPECT_EQ(timer().bannerTime(), 20);
    timer().BannerSetHide();
    rig.RunSeconds(15.0);
    EXPECT_EQ(timer().bannerTime(), 20);
    EXPECT_FALSE(timer().StartingTimerBanner(50));  // shown again: the old countdown goes on
    // The countdown resumes from 20, so 19 seconds leave 1 and the callback must not have run yet.
    rig.RunSeconds(19.0);
    EXPECT_EQ(bannerFinished, 0);
    rig.RunSeconds(1.0);
    EXPECT_EQ(bannerFinished, 1);
    // -1 means no countdown is running, which is why the next start is accepted.
    EXPECT_EQ(timer().bannerTime(), -1);
    EXPECT_TRUE(timer().StartingTimerBanner(40));
}

TEST_F(ThreadTimerTest, FinishAndStopEndCountdowns) {
    timer().StartingTimerBanner(40);
    timer().StartingTimerGameTop(40);
    rig.RunSeconds(5.0);
    timer().FinishTimerBanner();
    rig.RunSeconds(1.0);
    EXPECT_EQ(bannerFinished, 1);
    // Unlike finishing, stopping runs no callback. The 60 seconds are well past the 34 that were
    // left.
    timer().GameTopStoping();
    rig.RunSeconds(60.0);
    EXPECT_EQ(gameTopFinished, 0);
    EXPECT_EQ(timer().gameTopTime(), -1);

    // A show time of 0 or less from the server ends at the next whole second.
    timer().StartingTimerGameTop(-2147483647 - 1);
    rig.RunSeconds(1.0);
    EXPECT_EQ(gameTopFinished, 1);
}

TEST_F(ThreadTimerTest, StopEndsCountingForGood) {
    rig.RunSeconds(5.0);
    timer().Stop();
    const int counted = timer().activeTimeSecond();
    // 30 seconds would cover two session periods of 13, so a timer still running would have sent
    // reports.
    rig.RunSeconds(30.0);
    EXPECT_EQ(timer().activeTimeSecond(), counted);
    EXPECT_EQ(rig.server().Count("/api/session"), 0);
    EXPECT_EQ(timer().GetActiveTimeInSecond(0), counted);
}

// The entry component carries other routines too (requests, waits): the timer's stop ends only its own.
TEST_F(ThreadTimerTest, StopLeavesTheOtherRoutinesOfItsComponentRunning) {
    int frames = 0;
    rig.entry()->StartRoutine("Other", CountFrames(frames));
    timer().Stop();
    for (int frame = 0; frame < 10; ++frame) rig.StepFrame(0.1);
    // One count when the routine starts plus one for each of the 10 frames.
    EXPECT_EQ(frames, 11);
    EXPECT_TRUE(rig.entry()->IsRoutineRunning("Other"));
    EXPECT_FALSE(rig.entry()->IsRoutineRunning(ThreadTimer::ROUTINE_NAME));
}

}  // namespace
