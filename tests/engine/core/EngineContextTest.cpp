/*
 * Checks how EngineContext makes, keeps and destroys its states, one per type. The small state
 * types log their EndRun and destructor calls to a shared list, and the tests compare that list
 * with the order a Reset should give. A last test has several threads ask for the same state at
 * the same moment.
 */
#include "engine/core/EngineContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

using engine::EngineContext;

namespace {

// Filled by destructors that run inside Reset, so a test reads it only after the reset.
std::vector<std::string> g_events;

struct Older {
    int value = 0;
    ~Older() { g_events.push_back("~Older"); }
};

struct Newer {
    ~Newer() { g_events.push_back("~Newer"); }
};

// Ends its run while the states made after it are still there.
struct Ending {
    void EndRun() { g_events.push_back(EngineContext::Find<Newer>() != nullptr ? "EndRun: newer alive" : "EndRun: newer gone"); }
    ~Ending() { g_events.push_back("~Ending"); }
};

// Reaches a state that the reset destroyed before it, which makes that state again.
struct Reviving {
    ~Reviving() {
        EngineContext::Get<Older>().value = 7;
        g_events.push_back("~Reviving");
    }
};

// Atomic because, if the context did make several states at once, their constructors would count
// from different threads.
std::atomic<int> g_made{0};
struct Counted {
    Counted() { ++g_made; }
};

class EngineContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineContext::Reset();
        // Cleared after the reset, which may itself destroy states and log them.
        g_events.clear();
    }
    void TearDown() override { EngineContext::Reset(); }
};

TEST_F(EngineContextTest, AStateIsMadeOnFirstUseAndKeptUntilTheReset) {
    EXPECT_EQ(EngineContext::Find<Older>(), nullptr);
    Older& first = EngineContext::Get<Older>();
    first.value = 3;
    EXPECT_EQ(&EngineContext::Get<Older>(), &first);
    EXPECT_EQ(EngineContext::Find<Older>(), &first);
    EXPECT_EQ(EngineContext::StateCount(), 1u);

    EngineContext::Reset();
    EXPECT_EQ(EngineContext::StateCount(), 0u);
    EXPECT_EQ(EngineContext::Find<Older>(), nullptr);
    // The 3 written above must not survive in the new state.
    EXPECT_EQ(EngineContext::Get<Older>().value, 0);  // as new
}

TEST_F(EngineContextTest, ResetEndsTheRunFirstThenDestroysNewestFirst) {
    EngineContext::Get<Ending>();
    EngineContext::Get<Older>();
    EngineContext::Get<Newer>();
    EngineContext::Reset();
    // Made in the order Ending, Older, Newer and destroyed in reverse. EndRun comes before any
    // destructor, so it still finds Newer, the first to go.
    EXPECT_EQ(g_events, (std::vector<std::string>{"EndRun: newer alive", "~Newer", "~Older", "~Ending"}));
    EXPECT_EQ(EngineContext::StateCount(), 0u);
}

TEST_F(EngineContextTest, AStateMadeAgainDuringTheResetIsDestroyedToo) {
    // Made first and so destroyed last: Older is already gone when this destructor asks for it
    // again, which explains the second ~Older.
    EngineContext::Get<Reviving>();
    EngineContext::Get<Older>();
    EngineContext::Reset();
    EXPECT_EQ(g_events, (std::vector<std::string>{"~Older", "~Reviving", "~Older"}));
    EXPECT_EQ(EngineContext::StateCount(), 0u);
    // A 7 here would mean that the state made during the reset had outlived it.
    EXPECT_EQ(EngineContext::Get<Older>().value, 0);
}

// Threads that reach a state for the first time together all get the one state.
TEST_F(EngineContextTest, FirstUseFromManyThreadsAtOnceMakesOneState) {
    constexpr int kThreads = 8;
    g_made = 0;
    std::latch start(kThreads);
    std::vector<Counted*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // Holds the threads until all eight have arrived, so that their first calls to Get
            // overlap as much as possible.
            start.arrive_and_wait();
            // Each thread writes only its own slot and the slots are read after the joins, so the
            // vector needs no lock.
            seen[static_cast<std::size_t>(i)] = &EngineContext::Get<Counted>();
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_made, 1);
    for (Counted* state : seen) EXPECT_EQ(state, seen.front());
}

}  // namespace
