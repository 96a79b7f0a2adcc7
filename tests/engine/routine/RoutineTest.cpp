/*
 * Drives coroutine routines by hand, without a runner: a test starts them on a behaviour, advances
 * frames through the fixture's Frame(), and reads counters or g_log to see how far they got. The
 * cases cover frame and time waits, stopping by name, and the ways a behaviour can go away.
 * Routines write through pointers to test locals, so the counts also show that nothing steps after
 * a stop. TearDown resets the engine, so routines still running do not reach the next test.
 */
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/internal/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Behaviour {};

std::vector<std::string> g_log;

// The tag is taken by value because the coroutine frame must own it: the caller's temporary string
// is gone long before the later steps run.
Routine Steps(std::string tag) {
    g_log.push_back(tag + "0");
    co_await WaitForFrames{1};
    g_log.push_back(tag + "1");
    co_await WaitForFrames{2};
    g_log.push_back(tag + "2");
}

Routine WaitGame(float s, bool* done) {
    co_await WaitForSeconds{s};
    *done = true;
}

Routine WaitReal(float s, bool* done) {
    co_await WaitForSecondsRealtime{s};
    *done = true;
}

Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await WaitForFrames{1};
    }
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override { EngineContext::Reset(); }
    // Plays one frame in a fixed order: the clocks move first, so that time waits see the new
    // time, then routines resume, then end-of-frame work runs. A destroy requested before the call
    // therefore still lets the routines step once more in this frame.
    void Frame(double dt = 0.1) {
        real += dt;
        Time::BeginFrame(dt, real);
        RoutineScheduler::ResumeAll();
        SceneManager::EndOfFrame();
    }
    Host* host = nullptr;
    double real = 0.0;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOnePerWait) {
    host->StartRoutine("steps", Steps("a"));
    EXPECT_EQ(g_log, std::vector<std::string>{"a0"});
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a0", "a1"}));
    // The second wait is for two frames, so this frame adds nothing and the next one adds "a2".
    Frame();
    EXPECT_EQ(g_log.size(), 2u);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a0", "a1", "a2"}));
    EXPECT_FALSE(host->IsRoutineRunning("steps"));
}

TEST_F(RoutineTest, GameSecondsStopUnderTimeScaleZeroRealSecondsDoNot) {
    bool game = false, realDone = false;
    host->StartRoutine("g", WaitGame(0.25f, &game));
    host->StartRoutine("r", WaitReal(0.25f, &realDone));
    Time::SetTimeScale(0.0f);
    // Five frames of 0.1 s make 0.5 s of real time, past the 0.25 s wait, while scaled time gains
    // nothing.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(game);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1.0f);
    Frame();
    Frame();
    EXPECT_FALSE(game);  // 0.2 s of game time so far
    Frame();
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnly) {
    int a = 0, b = 0, c = 0;
    host->StartRoutine("tick", Forever(&a));
    host->StartRoutine("tick", Forever(&b));  // two of one name run side by side
    host->StartRoutine("other", Forever(&c));
    Frame();
    // One tick ran inside StartRoutine and one in the frame, giving 2.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    host->StopRoutine("tick");
    Frame();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    int a = 0;
    host->StartRoutine("tick", Forever(&a));
    host->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(a, 1);
    host->gameObject()->SetActive(true);
    host->StartRoutine("tick", Forever(&a));
    Object::Destroy(host->gameObject());
    Frame();  // the destroy runs at this frame's end
    Frame();
    // One tick from the first start, one from the second start, and one in the frame whose end
    // destroys the object. A higher count would mean that reactivation revived the old routine or
    // that a step ran after the destroy.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

Routine StopsItself(Host* h, int* after) {
    // This runs during StartRoutine's first step, so the routine must already be findable by its
    // name at that point. A coroutine cannot be freed while it is executing, so the stop takes
    // effect at the wait below.
    h->StopRoutine("self");
    co_await WaitForFrames{1};
    ++*after;
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    int after = 0;
    host->StartRoutine("self", StopsItself(host, &after));
    Frame();
    Frame();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// A routine that reaches its own behaviour on every step, as member routines do; a step after the
// behaviour went would touch freed memory (AddressSanitizer catches it).
struct FrameGuard {
    bool* freed;
    // The guard is a local of the coroutine, so it lives in the coroutine's frame. Destroying a
    // suspended frame destroys its locals too, which sets the flag even though the endless loop
    // never exits.
    ~FrameGuard() { *freed = true; }
};

class Ticker : public Behaviour {
public:
    Routine EveryFrame(int* steps, bool* freed) {
        FrameGuard guard{freed};
        for (;;) {
            // Touching a member goes through the this pointer kept in the frame, which dangles if
            // the frame is resumed after the behaviour is freed.
            ++m_ticks;
            ++*steps;
            co_await WaitForFrames{1};
        }
    }
    Routine EverySecond(int* steps, bool* freed) {
        FrameGuard guard{freed};
        for (;;) {
            co_await WaitForSeconds{0.15f};
            ++m_ticks;
            ++*steps;
        }
    }

private:
    int m_ticks = 0;
};

// However the behaviour goes, its routines never step again and their frames are freed right then.
TEST_F(RoutineTest, RoutinesEndWithTheirBehaviourWhicheverWayItGoes) {
    enum class Way { Object, Parent, Component, EngineReset };
    const std::pair<Way, const char*> ways[] = {
        {Way::Object, "object"}, {Way::Parent, "parent"}, {Way::Component, "component"}, {Way::EngineReset, "reset"}};
    for (const auto& [way, name] : ways) {
        SCOPED_TRACE(name);
        GameObject* parent = GameObject::Create("parent");
        const Ref<GameObject> leftOver = parent;  // what this case leaves behind, if anything
        GameObject* child = GameObject::Create("child", parent->transform());
        auto* ticker = child->AddComponent<Ticker>();
        int steps = 0;
        bool framesFreed[2] = {false, false};
        ticker->StartRoutine("frames", ticker->EveryFrame(&steps, &framesFreed[0]));
        ticker->StartRoutine("seconds", ticker->EverySecond(&steps, &framesFreed[1]));
        // Two frames give 0.2 s, enough for the 0.15 s wait to pass once, so both routines have
        // stepped and are suspended again when the behaviour goes.
        Frame();
        Frame();
        switch (way) {
            case Way::Object: Object::Destroy(child); break;
            case Way::Parent: Object::Destroy(parent); break;
            case Way::Component: Object::Destroy(ticker); break;
            // Unlike the three destroys, which wait for the end of the frame, the reset acts at
            // once.
            case Way::EngineReset: EngineContext::Reset(); break;
        }
        Frame();  // a destroy runs at the end of this frame
        EXPECT_TRUE(framesFreed[0]);
        EXPECT_TRUE(framesFreed[1]);
        // The baseline is read after the destroying frame, since routines may still step in it.
        // The five frames that follow last 0.5 s, long enough to expose either kind of wait if it
        // were still alive.
        const int stepsWhenGone = steps;
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(steps, stepsWhenGone);
        EXPECT_EQ(RoutineScheduler::Count(), 0u);
        Object::Destroy(leftOver.get());
        Frame();
    }
}

}  // namespace
