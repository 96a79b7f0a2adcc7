/*
 * Checks which picture a sprite animator shows in each frame and how its state changes on play,
 * pause, stop and deactivation. The runner's frame and the animation's frame rate match, so one
 * step is one picture and a whole run can be compared as a list of indices. Make adds the animator
 * with its animations, Shown finds the renderer's sprite among an animation's pictures, and Record
 * gathers those indices over several steps. The index of the next picture belongs to the animator,
 * not to the animation, which several tests rely on.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/presentation/SpriteAnimator.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

using LOOP = SpriteAnimatorStruct::LOOP_TYPE;

// The pictures share one texture and rectangle but are separate sprites, so they can be told apart
// by pointer.
SpriteAnimatorStruct Animation(const std::string& name, LOOP loop, int frames) {
    SpriteAnimatorStruct a;
    a.name = name;
    a.loopType = loop;
    a.fps = 8.0f;  // one picture per frame of the runner below
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (int i = 0; i < frames; ++i) a.list_Img.push_back(engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f));
    return a;
}

// Frames of 1/8 s, exact in binary, so an animation at 8 fps shows one picture per frame.
class SpriteAnimatorTest : public ::testing::Test {
protected:
    // Members are initialised in the order declared, so the runner exists before the object and
    // its renderer are created.
    engine::HeadlessRunner runner{320, 180, 0.125};
    engine::GameObject* go = engine::GameObject::Create("animated");
    engine::SpriteRenderer* sr = go->AddComponent<engine::SpriteRenderer>();
    SpriteAnimator* animator = nullptr;
    int completes = 0;

    // An index of -1 plays nothing by itself.
    SpriteAnimator* Make(std::vector<SpriteAnimatorStruct> animations, int playOnAwake = -1) {
        animator = go->AddComponent<SpriteAnimator>([&](SpriteAnimator& a) {
            a.list_SpriteAnimatorStruct = std::move(animations);
            a.playOnAwakeID = playOnAwake;
            a.OnSpriteAnimatorComplete = [this](const SpriteAnimatorStruct&) { ++completes; };
        });
        return animator;
    }
    // The index of the shown picture in animation `anim`, or -1.
    int Shown(int anim = 0) const {
        // The result is also -1 when the renderer shows a picture of another animation, so the
        // index passed must be that of the one playing.
        const auto& frames = animator->list_SpriteAnimatorStruct[static_cast<std::size_t>(anim)].list_Img;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i] == sr->sprite()) return static_cast<int>(i);
        return -1;
    }
    // The shown picture now and after each of `frames` more frames.
    std::vector<int> Record(int frames, int anim = 0) {
        // The list begins with the picture before any step, so it has one entry more than the
        // frames asked for.
        std::vector<int> shown{Shown(anim)};
        for (int i = 0; i < frames; ++i) {
            runner.Step();
            shown.push_back(Shown(anim));
        }
        return shown;
    }
};

struct OrderCase {
    std::string name;
    LOOP loop;
    std::vector<int> shown;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class SpriteAnimatorOrderTest : public SpriteAnimatorTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteAnimatorOrderTest, ThreePicturesInOrder) {
    Make({Animation("a", GetParam().loop, 3)})->Play();
    // One step fewer than the expected entries, because Play shows the first picture at once.
    EXPECT_EQ(Record(static_cast<int>(GetParam().shown.size()) - 1), GetParam().shown);
}

// A ping-pong round of three pictures takes six frames, since each end is held for two.
const OrderCase kOrderCases[] = {
    {"Loop", LOOP::loop, {0, 1, 2, 0, 1, 2, 0}},
    {"PingPongShowsTheEndsTwice", LOOP::pingpong, {0, 1, 2, 2, 1, 0, 0, 1, 2, 2}},
    {"OnceEndsOnTheLastPicture", LOOP::none, {0, 1, 2, 2, 2}},
};

INSTANTIATE_TEST_SUITE_P(SpriteAnimator, SpriteAnimatorOrderTest, ::testing::ValuesIn(kOrderCases), [](const auto& info) { return info.param.name; });

TEST_F(SpriteAnimatorTest, AOnceAnimationReportsItsEndOnceAndStops) {
    std::vector<int> updates;
    Make({Animation("a", LOOP::none, 3)});
    // Set before Play, which already reports picture 0. The handler reads the renderer, so the
    // sprite must be changed before the call.
    animator->OnSpriteAnimatorFrameUpdate = [&](const SpriteAnimatorStruct&) { updates.push_back(Shown()); };
    animator->Play();
    runner.Step(6);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, (std::vector<int>{0, 1})) << "the last picture ends the animation instead";
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::stop);
    // The index is back at 0 while the last picture stays on the renderer, which is why the next
    // Play begins at the start.
    EXPECT_EQ(animator->curImg, 0);
    EXPECT_EQ(Shown(), 2);
    animator->Play();
    EXPECT_EQ(Shown(), 0) << "played again from the start";
}

TEST_F(SpriteAnimatorTest, PauseKeepsThePictureStopGoesBackToTheFirst) {
    Make({Animation("a", LOOP::loop, 4), Animation("b", LOOP::loop, 4)});
    animator->Play();
    runner.Step(2);
    animator->Pause();
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::pause);
    EXPECT_EQ(Record(3), (std::vector<int>{2, 2, 2, 2}));
    // Resuming shows the next picture inside the call: 3 follows the paused 2, and one frame later
    // the loop is back at 0.
    animator->Resume();
    EXPECT_EQ(Record(1), (std::vector<int>{3, 0}));
    // Picture 0 of the first animation was on show, so the second begins at 1.
    animator->Play(1);
    EXPECT_EQ(Shown(1), 1) << "another animation goes on from the present index";
    // Resets the index, so the same animation now begins at 0.
    animator->Stop();
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::stop);
    animator->Play("b");
    EXPECT_EQ(Shown(1), 0);
}

TEST_F(SpriteAnimatorTest, AnUnknownNamePlaysTheFirstAnimation) {
    Make({Animation("a", LOOP::loop, 2), Animation("b", LOOP::loop, 2)});
    animator->Play("b");
    EXPECT_EQ(animator->curAnimStruct.name, "b");
    animator->Stop();
    // Played after a stop and with "b" as the latest animation, so "a" can come only from the
    // fallback to the first entry.
    animator->Play("nothing");
    EXPECT_EQ(animator->curAnimStruct.name, "a");
}

TEST_F(SpriteAnimatorTest, ADeactivatedAnimatorWaitsAndGoesOnWhenActiveAgain) {
    Make({Animation("a", LOOP::loop, 4)});
    animator->Play();
    runner.Step();
    go->SetActive(false);
    // Kept apart from an ordinary pause, so that activation resumes only what deactivation had
    // halted.
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::disable_pause);
    runner.Step(3);
    EXPECT_EQ(Shown(), 1);
    go->SetActive(true);
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::play);
    // Activation moves on to picture 2 at once, as Resume does.
    EXPECT_EQ(Record(1), (std::vector<int>{2, 3}));
}

TEST_F(SpriteAnimatorTest, AStoppedAnimatorStaysStoppedThroughDeactivation) {
    Make({Animation("a", LOOP::loop, 4)});
    // Nothing was played before, so there is nothing for activation to resume and the renderer
    // never gets a sprite.
    go->SetActive(false);
    go->SetActive(true);
    runner.Step(2);
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::stop);
    EXPECT_EQ(Shown(), -1);
}

TEST_F(SpriteAnimatorTest, PlayOnAwakePlaysTheGivenAnimation) {
    Make({Animation("a", LOOP::loop, 2), Animation("b", LOOP::loop, 3)}, 1);
    runner.Step();
    EXPECT_EQ(animator->curAnimStruct.name, "b");
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::play);
}

// A second Resume while playing must not start a second frame routine beside the first.
TEST_F(SpriteAnimatorTest, ResumeWhilePlayingKeepsTheFrameRate) {
    Make({Animation("a", LOOP::loop, 8)});
    animator->Play();
    animator->Resume();
    // With eight pictures a doubled rate would skip ahead without the loop hiding it.
    EXPECT_EQ(Record(3), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SpriteAnimatorTest, NoAnimationOrNoPicturesIsSaidAndNothingPlays) {
    Make({SpriteAnimatorStruct{"empty", LOOP::loop, 8.0f, {}}});
    testing_support::LogCapture log;
    // The index lies beyond the single animation. Index 0 below exists but its picture list is
    // empty, which gives a different message.
    animator->Play(3);
    EXPECT_EQ(log.CountContaining("no animation 3"), 1);
    animator->Play(0);
    EXPECT_EQ(log.CountContaining("has no frames"), 1);
    EXPECT_EQ(animator->animationState, SpriteAnimator::ANIMATION_STATE::stop);
    runner.Step(2);
    EXPECT_EQ(sr->sprite(), nullptr);
}

TEST_F(SpriteAnimatorTest, TheDelayIsOneOverTheFrameRate) {
    Make({});
    SpriteAnimatorStruct a;
    // The animation is not in the animator's list: the delay comes from the argument alone, 1 /
    // 12.5 = 0.08 s.
    a.fps = 12.5f;
    EXPECT_FLOAT_EQ(animator->GetDelay(a), 0.08f);
}

}  // namespace
