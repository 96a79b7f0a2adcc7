/*
 * Checks the scale wobble of Object_Jelly frame by frame against a formula worked out here. The
 * fixture gives an object an uneven rest scale and then adds the component. The tests start
 * wobbles with SetJelly, step the runner and read the scale back, also after a restart, a delay or
 * a callback that starts another wobble.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "game/presentation/Object_Jelly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace game;

namespace {

// Frames of 1/8 s: the one-second wobble takes 8 frames.
class Object_JellyTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner{320, 180, 0.125};
    engine::GameObject* go = engine::GameObject::Create("jelly");
    Object_Jelly* jelly = nullptr;

    void SetUp() override {
        // Set before the component is added, so that this is the scale it finds. x and y differ,
        // so mixing them up would show.
        go->transform()->SetLocalScale({2.0f, 1.5f, 1.0f});
        jelly = go->AddComponent<Object_Jelly>();
    }
    engine::Vector3 Scale() const { return go->transform()->localScale(); }
    // The wobble at tween value t around the rest scale (2, 1.5) with the default settings.
    static engine::Vector3 Expected(float t) {
        // A sine under a fading envelope: at t = 0.25 it is sin(2.5) * 0.1 * 0.854, about 0.051,
        // which gives the scale (1.949, 1.551). At t = 1 the envelope is 0, hence the exact return
        // to rest.
        const float a = std::sin(10.0f * t) * 0.1f * (1.0f + std::cos(std::numbers::pi_v<float> * t)) / 2.0f;
        return {2.0f - a, 1.5f + a, 1.0f};
    }
};

TEST_F(Object_JellyTest, WobblesAndDiesOutAtTheRestScale) {
    int completes = 0;
    jelly->SetJelly([&] { ++completes; });
    EXPECT_TRUE(jelly->IsPlay());
    for (int frame = 1; frame <= 8; ++frame) {
        runner.Step();
        const engine::Vector3 expected = Expected(static_cast<float>(frame) / 8.0f);
        EXPECT_NEAR(Scale().x, expected.x, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(Scale().y, expected.y, 1e-5f) << "frame " << frame;
    }
    EXPECT_NEAR(Scale().x, 2.0f, 1e-6f);
    EXPECT_NEAR(Scale().y, 1.5f, 1e-6f);
    EXPECT_FALSE(jelly->IsPlay());
    EXPECT_EQ(completes, 1);
    runner.Step(8);
    EXPECT_EQ(completes, 1);
}

TEST_F(Object_JellyTest, ARestartMidWobbleKeepsTheFirstRestScale) {
    int firstCompletes = 0, secondCompletes = 0;
    jelly->SetJelly([&] { ++firstCompletes; });
    runner.Step(3);
    // By now x is about 2.04; recording the rest scale again here would shift all later values.
    ASSERT_NE(Scale().x, 2.0f);
    jelly->SetJelly([&] { ++secondCompletes; });
    runner.Step(2);
    EXPECT_NEAR(Scale().x, Expected(0.25f).x, 1e-5f) << "the wobble starts over";
    runner.Step(6);
    EXPECT_NEAR(Scale().x, 2.0f, 1e-6f);
    EXPECT_EQ(firstCompletes, 0) << "the replaced callback is dropped";
    EXPECT_EQ(secondCompletes, 1);
}

TEST_F(Object_JellyTest, ADelayHoldsTheWobbleBack) {
    jelly->SetJelly(0.5f);
    // The delay takes exactly these 4 frames. The fifth shows t = 0.125, so waiting does not count
    // as wobble time.
    runner.Step(4);
    EXPECT_EQ(Scale(), (engine::Vector3{2.0f, 1.5f, 1.0f}));
    EXPECT_TRUE(jelly->IsPlay());
    runner.Step();
    EXPECT_NEAR(Scale().x, Expected(0.125f).x, 1e-5f);
}

TEST_F(Object_JellyTest, ReInitTakesTheNewRestScale) {
    jelly->Init();
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    jelly->Init();
    EXPECT_EQ(jelly->_localScale, (engine::Vector3{2.0f, 1.5f, 1.0f})) << "Init records once";
    jelly->ReInit();
    EXPECT_EQ(jelly->_localScale, (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

// The callback is taken out before it is called, so one that starts the next wobble keeps its own.
TEST_F(Object_JellyTest, ACallbackThatStartsTheNextWobbleKeepsItsSuccessor) {
    int seconds = 0;
    jelly->SetJelly([&] { jelly->SetJelly([&] { ++seconds; }); });
    runner.Step(8);
    EXPECT_TRUE(jelly->IsPlay());
    // Eight frames for the second wobble and one to spare.
    runner.Step(9);
    EXPECT_EQ(seconds, 1);
    EXPECT_FALSE(jelly->IsPlay());
}

}  // namespace
