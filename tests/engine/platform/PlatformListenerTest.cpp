/*
 * Checks how a PlatformListener hands calls by name to its handlers, from one thread and from
 * several. An object from AsObject can outlive its listener; calls through it then give a neutral
 * answer and a warning. The listener runs one handler at a time, and its destructor waits for a
 * running one. Owners rely on this order: destroy the listener first, then whatever its handlers
 * refer to.
 */
#include "engine/platform/PlatformBridge.h"

#include "engine/core/EngineContext.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using engine::EngineContext;
using engine::PlatformArgs;
using engine::PlatformListener;
using engine::PlatformObject;
using engine::PlatformValue;

class PlatformListenerTest : public ::testing::Test {
protected:
    void TearDown() override { EngineContext::Reset(); }
};

TEST_F(PlatformListenerTest, HandlersReceiveTheirArgumentsAndMayAnswer) {
    // Declared before the listener that captures it by reference, so it is destroyed after it.
    std::int32_t seen = 0;
    PlatformListener listener("test.IOnUnit",
                              {{"OnFailed", [&](const PlatformArgs& a) {
                                    seen = a.Int(0);
                                    // An empty value means no result; Call still reports true
                                    // because the handler ran.
                                    return PlatformValue();
                                }},
                               {"GetAll", [](const PlatformArgs&) {
                                    return PlatformValue(std::vector<std::string>{"{}", "[]"});
                                }}});
    PlatformObject object = listener.AsObject();
    EXPECT_EQ(object.ClassName(), "test.IOnUnit");
    EXPECT_TRUE(object.Call("OnFailed", {std::int32_t{3}, "timeout"}));
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(object.CallStringArray("GetAll", {}), (std::vector<std::string>{"{}", "[]"}));

    // A listener is not checked against a signature: a wrong argument reads as the neutral value, logged.
    testing_support::LogCapture log;
    // The handler runs despite the wrong kind, so Call is true; reading argument 0 as an int gives
    // 0, which moves seen from 3 to 0.
    EXPECT_TRUE(object.Call("OnFailed", {"three"}));
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(log.CountContaining("argument 0 is string, not int"), 1);
    // An unknown name reaches no handler, so this is false, unlike the call above.
    EXPECT_FALSE(object.Call("OnShown", {}));
    EXPECT_EQ(log.CountContaining("listener test.IOnUnit has no method OnShown"), 1);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(PlatformListenerTest, ACallAfterTheListenerIsGoneIsALogLine) {
    // Held by pointer so that the test can choose the moment of destruction.
    auto listener = std::make_unique<PlatformListener>(
        "test.IOnUnit", std::map<std::string, PlatformListener::Handler, std::less<>>{
                            {"OnLoaded", [](const PlatformArgs&) { return PlatformValue(std::int32_t{1}); }}});
    PlatformObject kept = listener->AsObject();  // what a platform object holds on to
    EXPECT_EQ(kept.CallInt("OnLoaded", {}), 1);
    listener.reset();

    testing_support::LogCapture log;
    // The handler would have answered 1, so 0 shows that it was not run.
    EXPECT_EQ(kept.CallInt("OnLoaded", {}), 0);
    EXPECT_EQ(log.CountContaining("listener test.IOnUnit is gone; OnLoaded dropped"), 1);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

// Under ThreadSanitizer: the plugin's threads call one listener at once; its handler keeps plain state.
TEST_F(PlatformListenerTest, ThreadsCallingAtOnceReachTheHandlerOneAtATime) {
    // Neither atomic nor locked on purpose: the count is right only if the listener lets one
    // thread at a time into the handler.
    int calls = 0;
    PlatformListener listener("test.IOnClient", {{"OnTick", [&](const PlatformArgs& a) {
                                                      calls += a.Int(0);
                                                      return PlatformValue();
                                                  }}});
    constexpr int kCallsPerThread = 2000;
    // Both threads get their own copy of this lambda and of the object in it, and both objects
    // lead to the one listener.
    auto caller = [object = listener.AsObject()] {
        for (int i = 0; i < kCallsPerThread; ++i) object.Call("OnTick", {std::int32_t{1}});
    };
    std::thread first(caller);
    std::thread second(caller);
    first.join();
    second.join();
    // Read after both joins. With 2000 calls per thread the sum is 4000, and a lost increment
    // would make it smaller.
    EXPECT_EQ(calls, 2 * kCallsPerThread);
}

// Under ThreadSanitizer: the owner goes while a plugin thread keeps calling; the destructor waits for a
// running handler, so the handler never touches the owner after it is gone.
TEST_F(PlatformListenerTest, AListenerDestroyedWhileAThreadCallsItEndsCleanly) {
    struct Owner {
        int calls = 0;
    };
    auto owner = std::make_unique<Owner>();
    // Written by the plugin thread while the test thread waits on it, hence atomic.
    std::atomic<bool> firstCallDone{false};
    auto listener = std::make_unique<PlatformListener>(
        "test.IOnClient", std::map<std::string, PlatformListener::Handler, std::less<>>{
                              {"OnTick", [&firstCallDone, o = owner.get()](const PlatformArgs&) {
                                   ++o->calls;
                                   firstCallDone.store(true);
                                   firstCallDone.notify_all();
                                   return PlatformValue();
                               }}});
    testing_support::LogCapture log;
    std::thread plugin([object = listener->AsObject()] {
        // Call returns false once the listener is gone, which is what ends this loop.
        while (object.Call("OnTick", {})) {
        }
    });
    // Returns at once if the flag is already true, so a notification sent before the wait is not
    // lost. It ensures that at least one call ran before the destruction.
    firstCallDone.wait(false);
    listener.reset();
    // With the listener destroyed no handler can be running, so the plain counter can be read here
    // and its owner freed next.
    const int callsAtDestruction = owner->calls;
    owner.reset();
    plugin.join();  // the thread stops at the first call that no longer reaches the listener
    EXPECT_GE(callsAtDestruction, 1);
    EXPECT_EQ(log.CountContaining("listener test.IOnClient is gone; OnTick dropped"), 1);
}

}  // namespace
