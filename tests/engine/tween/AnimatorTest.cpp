/*
 * Checks that an Animator plays a looping clip onto its object's transform. The fixture gives one
 * animator a clip of five straight-line curves, so a single normalised time determines the whole
 * pose, and ExpectPose compares the transform with it after the runner has stepped. The tests vary
 * the start offset, the time scale, the clip length and the number of animators. The offset is a
 * named float parameter that is read when the clip starts, so it has to be set before that.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Animator.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Frames of 1/4 s and a clip of 2 s: each frame moves the clip on by 1/8.
class AnimatorTest : public ::testing::Test {
protected:
    HeadlessRunner runner{320, 180, 0.25};
    GameObject* go = GameObject::Create("animated");
    // Members initialise in declaration order, so go must stay above animator, which is added to
    // it.
    Animator* animator = go->AddComponent<Animator>();

    // Scale x runs 1..3, scale y 2..0, rotation 0..360, position x 0..-4, position y 10..14 over the clip.
    void SetUp() override {
        // The curve keys run over normalised time 0..1, not seconds; only the length of 2 s ties
        // them to the clock.
        animator->SetClip(2.0f, {
            {Animator::Property::LocalScaleX, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f)},
            {Animator::Property::LocalScaleY, AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 0.0f)},
            {Animator::Property::LocalRotationZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 360.0f)},
            {Animator::Property::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -4.0f)},
            {Animator::Property::LocalPositionY, AnimationCurve::Linear(0.0f, 10.0f, 1.0f, 14.0f)},
        });
    }

    // The transform shows the clip at normalised time t.
    void ExpectPose(float t, int frame) const {
        // For example, t = 0.25 means scale (1.5, 1.5), rotation 90 and position (-1, 11). The
        // frame number only labels failures.
        const Transform* tr = go->transform();
        EXPECT_NEAR(animator->normalizedTime(), t, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(tr->localScale().x, 1.0f + 2.0f * t, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(tr->localScale().y, 2.0f - 2.0f * t, 1e-4f) << "frame " << frame;
        // No curve drives scale z, so it must keep its initial 1.
        EXPECT_FLOAT_EQ(tr->localScale().z, 1.0f) << "frame " << frame;
        EXPECT_NEAR(tr->localRotationZ(), 360.0f * t, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(tr->localPosition().x, -4.0f * t, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(tr->localPosition().y, 10.0f + 4.0f * t, 1e-4f) << "frame " << frame;
    }
};

TEST(AnimatorParameterTest, NamedFloatsAnswerZeroUntilSet) {
    HeadlessRunner runner{320, 180};
    Animator* animator = GameObject::Create("a")->AddComponent<Animator>();
    EXPECT_FALSE(animator->HasParameter("offset"));
    EXPECT_FLOAT_EQ(animator->GetFloat("offset"), 0.0f);
    animator->SetFloat("offset", 0.3f);
    animator->SetFloat("speed", -2.0f);
    animator->SetFloat("offset", 0.4f);
    EXPECT_TRUE(animator->HasParameter("offset"));
    EXPECT_FLOAT_EQ(animator->GetFloat("offset"), 0.4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), -2.0f);
    // Parameter names are case-sensitive, and an unknown one reads as 0.
    EXPECT_FALSE(animator->HasParameter("Offset"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Offset"), 0.0f);
}

// The first frame shows the clip's start; each later one moves on by deltaTime / length and wraps.
TEST_F(AnimatorTest, DrivesEveryPropertyAndLoops) {
    // Index 8 would be 8 x 0.125 = 1.0, which wraps to 0, so the pose at exactly 1.0 is not shown.
    const float expected[] = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 0.0f, 0.125f, 0.25f};
    for (int frame = 0; frame < static_cast<int>(std::size(expected)); ++frame) {
        runner.Step();
        ExpectPose(expected[frame], frame);
    }
}

TEST_F(AnimatorTest, StartsAtTheOffsetReadWhenTheClipStarts) {
    struct Case { float offset; float first; float second; };
    const Case cases[] = {
        {0.0f, 0.0f, 0.125f},
        {0.375f, 0.375f, 0.5f},
        {0.9375f, 0.9375f, 0.0625f},  // wraps on the second frame
        {1.25f, 0.25f, 0.375f},       // an offset past the clip lands inside it
        {-0.25f, 0.75f, 0.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        animator->SetFloat(Animator::kOffsetParameter, c.offset);
        // Play restarts the clip, so each case picks up its own offset rather than running on from
        // the last one. The next step shows the start itself and the one after adds 0.125: 0.9375
        // becomes 1.0625, shown as 0.0625.
        animator->Play();
        runner.Step();
        ExpectPose(c.first, 0);
        runner.Step();
        ExpectPose(c.second, 1);
    }
}

TEST_F(AnimatorTest, AnOffsetSetWhilePlayingWaitsForTheNextPlay) {
    animator->SetFloat(Animator::kOffsetParameter, 0.5f);
    // The clip starts without a call to Play: the first step shows 0.5 and the second 0.625.
    runner.Step(2);
    ExpectPose(0.625f, 2);
    animator->SetFloat(Animator::kOffsetParameter, 0.25f);
    // The new offset is ignored here, and the clip moves on from 0.625 to 0.75.
    runner.Step();
    ExpectPose(0.75f, 3);
    animator->Play();
    runner.Step();
    ExpectPose(0.25f, 4);
}

TEST_F(AnimatorTest, RunsOnGameTime) {
    runner.Step();
    Time::SetTimeScale(0.5f);
    runner.Step();
    // At half speed the frame is worth 0.125 s of game time, and 0.125 / 2 = 0.0625 of the clip.
    ExpectPose(0.0625f, 1);
    Time::SetTimeScale(0.0f);
    runner.Step(3);
    ExpectPose(0.0625f, 4);
}

TEST_F(AnimatorTest, AClipWithoutLengthWarnsAndLeavesTheObjectAlone) {
    testing_support::LogCapture log;
    go->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    // Progress is deltaTime / length, which has no meaning for length 0. The curve's constant 7
    // would stand out at once if the clip were applied anyway.
    animator->SetClip(0.0f, {{Animator::Property::LocalScaleX, AnimationCurve::Constant(0.0f, 1.0f, 7.0f)}});
    runner.Step(3);
    // One message for the whole run, not one per frame, and it names the object.
    EXPECT_EQ(log.CountContaining("animated"), 1);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(animator->length(), 0.0f);
}

// Two animators never share their place in the clip.
TEST_F(AnimatorTest, EachAnimatorKeepsItsOwnTime) {
    GameObject* other = GameObject::Create("other");
    Animator* second = other->AddComponent<Animator>([](Animator& a) { a.SetFloat(Animator::kOffsetParameter, 0.5f); });
    // This clip lasts 1 s, so a frame moves it by 0.25: from the offset 0.5 the second step
    // reaches 0.75, while the fixture's animator is at 0.125. Scale x equals the normalised time
    // here.
    second->SetClip(1.0f, {{Animator::Property::LocalScaleX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)}});
    runner.Step(2);
    ExpectPose(0.125f, 2);
    EXPECT_NEAR(second->normalizedTime(), 0.75f, 1e-5f);
    EXPECT_NEAR(other->transform()->localScale().x, 0.75f, 1e-5f);
}

}  // namespace
