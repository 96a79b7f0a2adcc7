/*
 * Checks when a fade ends, whom it tells and how it leaves the cover, then how CameraController
 * finds its camera and computes the corners of a turned rectangle. The fade tests use frames of
 * 0.1 s, so a fade of 0.8 s is still running after 7 steps and over after 9, and the step counts
 * depend on that. Receivers record their calls in order, which shows both who was told and who was
 * not. The runner is made before the first object in each test.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/CameraController.h"
#include "game/shell/CameraFadeController.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

// Being a component as well as an ICameraFade, it can be passed as the receiver of a fade and can
// also be the target of a named message.
struct Receiver : engine::Component, ICameraFade {
    std::vector<std::string> calls;
    void OnCameraFadeInComplete() override { calls.push_back("in"); }
    void OnCameraFadeOutComplete() override { calls.push_back("out"); }
};

class CameraFadeControllerTest : public ::testing::Test {
protected:
    // Must stay above a and b: members are initialised in the order they are declared, and those
    // two create game objects.
    engine::HeadlessRunner runner{320, 180, 0.1};
    CameraFadeController* fade = nullptr;
    engine::SpriteRenderer* cover = nullptr;
    Receiver* a = engine::GameObject::Create("a")->AddComponent<Receiver>();
    Receiver* b = engine::GameObject::Create("b")->AddComponent<Receiver>();
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("fade");
        cover = go->AddComponent<engine::SpriteRenderer>();
        fade = go->AddComponent<CameraFadeController>([&](CameraFadeController& f) { f.selfSprite = cover; });
    }
};

TEST_F(CameraFadeControllerTest, FadeOutDisablesTheCoverAndFadeInKeepsIt) {
    EXPECT_FLOAT_EQ(cover->color().a, 1.0f);
    fade->CameraFadeOut(a);
    EXPECT_TRUE(fade->IsFadeInProgress());
    runner.Step(7);
    EXPECT_TRUE(a->calls.empty());  // 0.8 s at 0.1 s a frame
    // The second step leaves room for rounding in the sum of the 0.1 s frames.
    runner.Step(2);
    EXPECT_EQ(a->calls, std::vector<std::string>{"out"});
    EXPECT_FALSE(cover->enabled());
    EXPECT_FALSE(fade->IsFadeInProgress());

    fade->CameraFadeIn(a, 0.3f);
    // Checked before any step: the cover is back at once, not at the first frame of the fade.
    EXPECT_TRUE(cover->enabled());
    // With 0.3f the test allows 13 frames, against the 9 that are enough with 0.0f.
    runner.Step(13);
    EXPECT_EQ(a->calls, (std::vector<std::string>{"out", "in"}));
    EXPECT_TRUE(cover->enabled());
    EXPECT_FLOAT_EQ(cover->color().a, 1.0f);
}

TEST_F(CameraFadeControllerTest, NewFadeReplacesTheRunningOneAndItsReceiver) {
    fade->CameraFadeOut(a);
    // 0.4 s, about half-way, so the first fade is cut short and its receiver must hear nothing,
    // neither now nor later.
    runner.Step(4);
    fade->CameraFadeIn(b, 0.0f);
    runner.Step(20);
    EXPECT_TRUE(a->calls.empty());
    EXPECT_EQ(b->calls, std::vector<std::string>{"in"});
}

TEST_F(CameraFadeControllerTest, FadeToTheCurrentValueStillTakesTheWholeTime) {
    // No visible change is left to make, yet the receiver may rely on hearing back after the usual
    // time and not at once.
    fade->CameraFadeIn(a, 0.0f);  // already opaque
    runner.Step(7);
    EXPECT_TRUE(a->calls.empty());
    runner.Step(2);
    EXPECT_EQ(a->calls, std::vector<std::string>{"in"});
}

TEST_F(CameraFadeControllerTest, NamedMethodIsCalledOnTheTargetAndStaysStored) {
    int calls = 0;
    a->RegisterMessage("OnFaded", [&] { ++calls; });
    fade->CameraFadeOut(a->gameObject(), "OnFaded");
    runner.Step(12);
    // This call names no method, but the one stored by the fade before it is called again, which
    // takes the count from 1 to 2.
    fade->CameraFadeIn(a, 0.0f);
    runner.Step(12);
    EXPECT_EQ(calls, 2);
    // A fade without arguments drops the stored method, so the count stays at 2.
    fade->CameraFadeOut();
    runner.Step(12);
    EXPECT_EQ(calls, 2);
}

// Without a cover sprite the fade still runs its time, and each end is reported as the one reached.
TEST(CameraFadeWithoutCoverTest, EachFadeReportsItsOwnEnd) {
    engine::HeadlessRunner runner{320, 180, 0.1};
    auto* fade = engine::GameObject::Create("fade")->AddComponent<CameraFadeController>();
    Receiver* receiver = engine::GameObject::Create("r")->AddComponent<Receiver>();
    fade->CameraFadeOut(receiver);
    runner.Step(7);
    EXPECT_TRUE(receiver->calls.empty());
    runner.Step(2);
    fade->CameraFadeIn(receiver, 0.0f);
    runner.Step(9);
    fade->CameraFadeOut(receiver);
    runner.Step(9);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"out", "in", "out"}));
    EXPECT_FALSE(fade->IsFadeInProgress());
}

TEST(CameraControllerTest, GuiCameraFallsBackToTheMainCameraAndKeepsIt) {
    engine::HeadlessRunner runner;
    engine::GameObject* camGo = engine::GameObject::Create("cam");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    auto* cc = engine::GameObject::Create("cc")->AddComponent<CameraController>();
    EXPECT_EQ(CameraController::instance, cc);
    EXPECT_EQ(cc->GuiCamera(), cam);
    // A fresh search by tag would now find nothing, so the same answer shows that the camera was
    // kept from the first call.
    camGo->SetTag("Untagged");
    EXPECT_EQ(cc->GuiCamera(), cam);
}

TEST(CameraControllerTest, CornersOfATurnedRectangle) {
    engine::HeadlessRunner runner;
    auto* cc = engine::GameObject::Create("cc")->AddComponent<CameraController>();
    using C = CameraController::CAMERA_CORNER;
    struct Case { C corner; float angle; engine::Vector3 expected; };
    // Size {4, 2} round centre {1, 1} gives half sizes 2 and 1, so the top left is {1 - 2, 1 + 1}
    // = {-1, 2}. Turned by 90 degrees counter-clockwise, the top right offset {2, 1} becomes {-1,
    // 2} and lands on {0, 3}. A value that is no corner gives zero, not the centre.
    const Case cases[] = {
        {C::top_left, 0, {-1, 2, 0}},     {C::top_right, 0, {3, 2, 0}},     {C::bottom_left, 0, {-1, 0, 0}},
        {C::bottom_right, 0, {3, 0, 0}},  {C::top_right, 90, {0, 3, 0}},    {C::bottom_left, 90, {2, -1, 0}},
        {static_cast<C>(7), 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 p = cc->GetCameraCorner(c.corner, {4, 2}, {1, 1}, c.angle);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << static_cast<int>(c.corner) << " " << c.angle;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << static_cast<int>(c.corner) << " " << c.angle;
    }
}

}  // namespace
