/*
 * Drives one idle animation by itself, without a button or touches, and checks where it snaps, how
 * fast it swings and where it stops. The fixture steps a headless runner and compares the object's
 * scale with the targets the animation itself gives for each side. Times are checked as distance
 * in the x-y scale plane divided by speed, at 60 frames a second, with two frames of tolerance.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "game/input/ButtonGeneral_IdleAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

using game::ButtonGeneral_IdleAnimation;
using SIDE = ButtonGeneral_IdleAnimation::IDLE_SIDE;

namespace {

// An idle animation on an object resting at scale (2, 2, 1): wide is (2.05, 1.95), tall (1.95, 2.05).
class IdleAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("idle");
        // The scale is set before the animation is added and initialised, so that (2, 2, 1) is its
        // rest. A rest other than 1 also shows that the 0.05 is added: multiplied, wide would be
        // 2.1 and not 2.05.
        go->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
        idle = go->AddComponent<ButtonGeneral_IdleAnimation>([&](ButtonGeneral_IdleAnimation& i) { i.idleTransform = go->transform(); });
        idle->Init();
    }
    engine::Vector3 Scale() const { return idle->transform()->localScale(); }
    // Frames until the side's target is reached, or -1.
    int FramesTo(SIDE side, int most = 400) {
        const engine::Vector3 target = idle->GetSideScale(side);
        for (int frames = 1; frames <= most; ++frames) {
            runner.Step();
            if (std::fabs(Scale().x - target.x) < 1e-5f && std::fabs(Scale().y - target.y) < 1e-5f) return frames;
        }
        // As a frame count, -1 is far from what the callers expect, so a target not reached fails
        // their check.
        return -1;
    }

    engine::HeadlessRunner runner;
    ButtonGeneral_IdleAnimation* idle = nullptr;
};

TEST_F(IdleAnimationTest, StartingOnASideSnapsThereThenSwingsToTheOtherAtItsSpeed) {
    struct Case {
        SIDE start, next;
    };
    for (const Case c : {Case{SIDE::x, SIDE::y}, Case{SIDE::y, SIDE::x}}) {
        // The swing of the case before has no end and is still running here, so scale and flag are
        // put back by hand.
        idle->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
        idle->isAnimation = false;
        idle->IdleStart(c.start);
        EXPECT_EQ(Scale(), idle->GetSideScale(c.start)) << "snapped";
        EXPECT_TRUE(idle->isAnimation);
        EXPECT_EQ(idle->idleSideTo, c.next);
        // From one side to the other is 0.1 * sqrt(2) scale units, at 0.05 a second.
        EXPECT_NEAR(FramesTo(c.next), 0.1f * std::sqrt(2.0f) / 0.05f * 60.0f, 2.0f);
        EXPECT_NEAR(FramesTo(c.start), 0.1f * std::sqrt(2.0f) / 0.05f * 60.0f, 2.0f) << "and back, without end";
    }
}

TEST_F(IdleAnimationTest, CentreStepSwingsAwayFromTheSideItCameFrom) {
    for (const SIDE from : {SIDE::x, SIDE::y}) {
        // Set as if the swing had been heading for this side, since the step picks the opposite
        // one.
        idle->idleSideTo = from;
        idle->isAnimation = false;
        idle->OnCenter_Complete();
        EXPECT_EQ(Scale(), (engine::Vector3{2.0f, 2.0f, 1.0f})) << "snapped to rest";
        EXPECT_EQ(idle->idleSideTo, from == SIDE::x ? SIDE::y : SIDE::x);
    }
}

TEST_F(IdleAnimationTest, StopEndsInTheExactRestScaleAtTheStopSpeed) {
    idle->IdleStart(SIDE::x);
    // Half a second at 0.05 brings the scale from 0.0707 to about 0.046 units from rest, which the
    // stop speed of 0.1 covers in some 27 frames.
    runner.Step(30);
    const engine::Vector3 s = Scale();
    const float distance = std::hypot(s.x - 2.0f, s.y - 2.0f);
    idle->IdleStart(SIDE::none);  // the same as a stop
    int frames = 0;
    while (idle->isAnimation && frames < 200) {
        runner.Step();
        ++frames;
    }
    EXPECT_EQ(Scale(), (engine::Vector3{2.0f, 2.0f, 1.0f}));
    EXPECT_NEAR(frames, distance / 0.1f * 60.0f, 2.0f);
    runner.Step(60);
    EXPECT_EQ(Scale(), (engine::Vector3{2.0f, 2.0f, 1.0f})) << "and stays";
}

}  // namespace
