#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// 10 frames per second keeps the arithmetic readable.
class TweenTest : public ::testing::Test {
protected:
    HeadlessRunner runner{320, 180, 0.1};
    GameObject* go = GameObject::Create("target");
};

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i <= static_cast<int>(EaseType::easeInOutBounce); ++i) {
        const auto type = static_cast<EaseType>(i);
        EXPECT_FLOAT_EQ(Ease::Evaluate(type, 0.0f), 0.0f) << i;
        EXPECT_FLOAT_EQ(Ease::Evaluate(type, 1.0f), 1.0f) << i;
    }
    EXPECT_NEAR(Ease::Evaluate(EaseType::easeInOutSine, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(Ease::Evaluate(EaseType::easeInQuad, 0.5f), 0.25f, 1e-5f);
    EXPECT_NEAR(Ease::Evaluate(EaseType::easeOutSine, 0.5f), 0.70710678f, 1e-5f);
    EXPECT_LT(Ease::Evaluate(EaseType::easeInBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(Ease::Evaluate(EaseType::easeOutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_FLOAT_EQ(Ease::Evaluate(EaseType::linear, 2.0f, 4.0f, 0.25f), 2.5f);
}

TEST_F(TweenTest, PositionOverTimeWithDelayAndCallbackOrder) {
    std::vector<std::string> calls;
    TweenParams p;
    p.type = TweenType::Position;
    p.to = {1, 0, 0};
    p.time = 0.5f;
    p.delay = 0.2f;
    p.ease = EaseType::linear;
    p.onStart = [&] { calls.push_back("start@" + std::to_string(runner.frame())); };
    p.onUpdate = [&](float) { calls.push_back("update"); };
    p.onComplete = [&] { calls.push_back("complete@" + std::to_string(runner.frame())); };
    Tween::Start(go, p);  // started before frame 1: the first step is frame 1
    runner.Step(3);       // 0.1 and 0.2 of delay, then 0.1 of movement
    EXPECT_NEAR(go->transform()->position().x, 0.2f, 1e-4f);
    runner.Step(10);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 1.0f);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "start@2");
    EXPECT_EQ(calls.back(), "complete@7");
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, SpeedGivesDurationFromDistance) {
    TweenParams p;
    p.type = TweenType::LocalPosition;
    p.from = Vector3{0, 0, 0};
    p.to = {0, 3, 0};
    p.speed = 10.0f;  // 0.3 s
    p.ease = EaseType::linear;
    bool done = false;
    p.onComplete = [&] { done = true; };
    Tween::Start(go, p);
    runner.Step(2);
    EXPECT_FALSE(done);
    EXPECT_NEAR(go->transform()->localPosition().y, 2.0f, 1e-4f);
    runner.Step(1);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, LoopTypesRepeatAndPingPongReverses) {
    std::vector<float> values;
    TweenParams p;
    p.type = TweenType::Value;
    p.fromValue = 0;
    p.toValue = 1;
    p.time = 0.2f;
    p.ease = EaseType::linear;
    p.loop = LoopType::pingPong;
    int completes = 0;
    p.onUpdate = [&](float v) { values.push_back(v); };
    p.onComplete = [&] { ++completes; };
    Tween::Start(go, p);
    runner.Step(6);
    const std::vector<float> expected = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(Tween::Count(go), 1);

    values.clear();
    Tween::Stop(go);
    p.loop = LoopType::loop;
    Tween::Start(go, p);
    runner.Step(4);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[2], 0.5f, 1e-4f);  // back to the start, not reversed
}

TEST_F(TweenTest, PauseResumeStopAndUnscaledTime) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    TweenParams p;
    p.type = TweenType::Color;
    p.toColor = Color{1, 1, 1, 0};
    p.time = 0.4f;
    p.ease = EaseType::linear;
    p.ignoreTimeScale = true;
    Tween::Start(go, p);
    Time::SetTimeScale(0.0f);
    runner.Step(1);
    EXPECT_NEAR(sr->color().a, 0.75f, 1e-4f);  // runs in real time while the game is paused
    Tween::Pause(go);
    runner.Step(2);
    EXPECT_NEAR(sr->color().a, 0.75f, 1e-4f);
    Tween::Resume(go);
    runner.Step(1);
    EXPECT_NEAR(sr->color().a, 0.5f, 1e-4f);
    Tween::Stop(go);
    runner.Step(2);
    EXPECT_NEAR(sr->color().a, 0.5f, 1e-4f);

    TweenParams scaled = p;
    scaled.ignoreTimeScale = false;
    Tween::Start(go, scaled);
    runner.Step(3);
    EXPECT_NEAR(sr->color().a, 0.5f, 1e-4f);  // game time stands still
}

// A completion callback that stops every tween, with more tweens behind it in the list, and one that
// starts a new tween after stopping them all: the frame ends cleanly and only the new tween runs on.
TEST_F(TweenTest, CallbackThatStopsAllTweensEndsThemAll) {
    TweenParams shortOne;
    shortOne.type = TweenType::Value;
    shortOne.time = 0.1f;
    int later = 0;
    int updatesAfterStop = 0;
    shortOne.onComplete = [&] {
        Tween::StopAll();
        TweenParams next;
        next.type = TweenType::Value;
        next.time = 1.0f;
        next.onUpdate = [&](float) { ++later; };
        Tween::Start(go, next);
    };
    Tween::Start(go, shortOne);
    for (int i = 0; i < 5; ++i) {
        TweenParams longOne;
        longOne.type = TweenType::Value;
        longOne.time = 5.0f;
        longOne.onUpdate = [&](float) { if (later > 0) ++updatesAfterStop; };
        Tween::Start(GameObject::Create("other"), longOne);
    }
    runner.Step(1);
    EXPECT_EQ(Tween::CountAll(), 1);
    runner.Step(3);
    EXPECT_EQ(later, 3);
    EXPECT_EQ(updatesAfterStop, 0);
    EXPECT_EQ(Tween::CountAll(), 1);
    Tween::StopAll();
    EXPECT_EQ(Tween::CountAll(), 0);
}

TEST_F(TweenTest, TweenEndsWithItsObject) {
    TweenParams p;
    p.type = TweenType::Scale;
    p.to = {2, 2, 2};
    bool completed = false;
    p.onComplete = [&] { completed = true; };
    Tween::Start(go, p);
    runner.Step(1);
    Object::Destroy(go);
    runner.Step(20);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::CountAll(), 0);
}

// A component the callbacks below reach through a plain pointer, as a careless caller would write them;
// a call after its object went would touch freed memory (AddressSanitizer catches it).
struct CallCounter : Component {
    int calls = 0;
};

// Whatever the tween is doing when its object goes (moving, waiting out its delay, paused), it never
// calls back again and lets go of its callbacks and what they hold.
TEST_F(TweenTest, DestroyedObjectEndsItsTweensAndReleasesTheirCallbacks) {
    struct Case {
        const char* name;
        float delay;
        bool paused;
    };
    const Case cases[] = {{"moving", 0.0f, false}, {"delayed", 5.0f, false}, {"paused", 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = GameObject::Create(c.name);
        CallCounter* counter = target->AddComponent<CallCounter>();
        std::weak_ptr<int> heldByCallbacks;
        int calls = 0;
        {
            auto held = std::make_shared<int>(0);
            heldByCallbacks = held;
            auto touch = [counter, held, &calls] {
                ++counter->calls;
                ++calls;
            };
            TweenParams p;
            p.type = TweenType::Position;
            p.to = {1, 0, 0};
            p.time = 0.3f;
            p.delay = c.delay;
            p.loop = LoopType::loop;
            p.onStart = touch;
            p.onUpdate = [touch](float) { touch(); };
            p.onComplete = touch;
            Tween::Start(target, std::move(p));
        }
        runner.Step(2);
        if (c.paused) Tween::Pause(target);
        Object::Destroy(target);
        runner.Step(1);  // the object goes at the end of this frame
        const int callsWhenGone = calls;
        runner.Step(10);
        EXPECT_EQ(calls, callsWhenGone);
        EXPECT_TRUE(heldByCallbacks.expired());
        EXPECT_EQ(Tween::CountAll(), 0);
    }
}

}  // namespace
