/*
 * Checks the random start phase that Animation_Offset gives a button's animator. MakeButton builds
 * an animator whose clip turns normalised time into scale x, then adds the offset component, which
 * writes its draw to the animator's "offset" parameter while it is being added. The tests read
 * that parameter before a frame runs and compare it with the phase seen on the transform as the
 * runner steps.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Animator.h"
#include "game/presentation/Animation_Offset.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace game;

namespace {

// Frames of 1/10 s and a one-second clip whose scale x is its normalised time.
class Animation_OffsetTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner{320, 180, 0.1};

    // A fixed seed repeats the same draws on each run, so the spread limits below cannot fail by
    // chance.
    void SetUp() override { engine::Random::InitState(20240611u); }

    // A button like the level's: the animator with its clip, then the offset that points at it.
    static engine::Animator* MakeButton(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetClip(1.0f, {{engine::Animator::Property::LocalScaleX,
                                  engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)}});
        // The animator has to be set in this callback: callers read the offset without stepping a
        // frame, so it is drawn before AddComponent returns.
        go->AddComponent<Animation_Offset>([animator](Animation_Offset& o) { o.buttonAnimator = animator; });
        return animator;
    }
    static float Phase(const engine::Animator* animator) { return animator->transform()->localScale().x; }
};

TEST_F(Animation_OffsetTest, LikeButtonsStartAtDifferentPhasesAndStayApart) {
    engine::Animator* first = MakeButton("first");
    engine::Animator* second = MakeButton("second");
    const float a = first->GetFloat("offset");
    const float b = second->GetFloat("offset");
    EXPECT_TRUE(first->HasParameter("offset") && second->HasParameter("offset"));
    EXPECT_NE(a, b);
    for (float offset : {a, b}) {
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 0.5f);
    }
    runner.Step();
    // The first frame shows the offset itself with no time added, and the next three add 0.3. An
    // offset of at most 0.5 then reaches 0.8, so the phase stays short of the clip's end.
    EXPECT_NEAR(Phase(first), a, 1e-5f);
    EXPECT_NEAR(Phase(second), b, 1e-5f);
    runner.Step(3);
    EXPECT_NEAR(Phase(first), a + 0.3f, 1e-5f);
    EXPECT_NEAR(Phase(second), b + 0.3f, 1e-5f);
}

// Many buttons: every offset inside [0, 0.5], spread over it rather than one value.
TEST_F(Animation_OffsetTest, OffsetsCoverTheFirstHalfOfTheClip) {
    std::set<float> offsets;
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const float offset = MakeButton("button" + std::to_string(i))->GetFloat("offset");
        offsets.insert(offset);
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(lowest, 0.05f);
    EXPECT_LE(highest, 0.5f);
    EXPECT_GT(highest, 0.45f);
    // Up to nine of the 200 draws may repeat an earlier value.
    EXPECT_GT(offsets.size(), 190u);
}

TEST_F(Animation_OffsetTest, WithoutAnAnimatorItWarnsOnce) {
    testing_support::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("lonely");
    go->AddComponent<Animation_Offset>();
    // Three frames, so that a warning given per frame would be counted more than once.
    runner.Step(3);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("lonely"), std::string::npos);
}

}  // namespace
