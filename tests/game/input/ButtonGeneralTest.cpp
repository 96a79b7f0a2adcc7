/*
 * Presses buttons with scripted fingers and checks, frame by frame, when they click and how they
 * are scaled. Each test takes its buttons from the ButtonScene fixture, moves finger 0 through the
 * touch world and reads the click count kept in the returned record. Frames are 1/60 s long. The
 * frame that first sees a touch or a lift only starts the animation, so the counts below are one
 * start frame plus the frames of motion, and they must change along with the durations of press,
 * release and idle swing.
 */
#include "ButtonScene.h"

#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

using namespace button_test;
using game::CLICK_TYPE;
using STATE = game::ObjectAnimation::OBJECT_STATE;

namespace {

using ButtonGeneralTest = ButtonScene;

constexpr engine::Vector2 kAt{0.5f, 0.0f};
// The 0.4 x 0.4 collider at kAt spans 0.3 to 0.7 in x and -0.2 to 0.2 in y, so this point is well
// outside it.
constexpr engine::Vector2 kAway{-1.0f, 0.5f};

// The press scale `frames` frames into a 0.25 s press from rest.
float PressScale(int frames) {
    // 0.25 s is 15 frames; past them the min holds the scale at 1.1. Seven frames are 7/15 of the
    // time, which the sine ease turns into a scale of about 1.045.
    return engine::Ease::Evaluate(engine::EaseType::easeInOutSine, 1.0f, 1.1f, std::min(frames / 15.0f, 1.0f));
}

TEST_F(ButtonGeneralTest, UpButtonGrowsWhileHeldAndClicksWithItsSoundWhenTheReleaseStarts) {
    Button& b = Make({.at = kAt});
    world->Down(0, kAt);
    world->Frame();
    EXPECT_FLOAT_EQ(ScaleX(b.container), 1.0f);
    world->Frame(7);
    EXPECT_NEAR(ScaleX(b.container), PressScale(7), 1e-3f);
    EXPECT_NEAR(b.container->localScale().y, PressScale(7), 1e-3f);
    // 7 + 9 = 16 frames of motion, one more than the press lasts.
    world->Frame(9);
    EXPECT_NEAR(ScaleX(b.container), 1.1f, 1e-4f) << "fully pressed after 0.25 s";
    EXPECT_EQ(b.clicks, 0) << "nothing while held";

    world->Up(0, kAt);
    world->Frame();
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(b.tapSoundsAtClick, 1u) << "the tap sound is asked for before the click callback";
    EXPECT_NEAR(ScaleX(b.container), 1.1f, 1e-4f) << "the release has only just started";
    world->Frame(7);
    const float releasing = ScaleX(b.container);
    EXPECT_GT(releasing, 1.0f);
    EXPECT_LT(releasing, 1.1f);
    // 7 + 7 = 14 frames of motion, just enough for the release's 13.5.
    world->Frame(7);
    EXPECT_NEAR(ScaleX(b.container), 1.0f, 1e-4f) << "back at rest after 0.225 s";
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(ButtonGeneralTest, SlidingOffBeforeLiftingShrinksBackWithoutAClick) {
    Button& b = Make({.at = kAt});
    world->Down(0, kAt);
    // One frame to start and 16 to grow, so the finger leaves a fully pressed button.
    world->Frame(17);
    world->Move(0, kAway);
    world->Frame();
    world->Up(0, kAway);
    world->Frame(20);
    EXPECT_EQ(b.clicks, 0);
    EXPECT_EQ(TapSounds(), 0u);
    EXPECT_NEAR(ScaleX(b.container), 1.0f, 1e-4f);
}

TEST_F(ButtonGeneralTest, DownButtonClicksOnTouchAndPulsesAlongItsCurve) {
    ButtonSetup setup{.at = kAt, .clickType = CLICK_TYPE::down};
    setup.touchDownCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.3f}, {1.0f, 0.0f}});
    Button& b = Make(setup);
    // The coefficient halves the curve's height, so its peak of 0.3 gives a scale of 1.15 and not
    // 1.3. Curve time 0.5 falls at 0.25 s, which makes the whole pulse 0.5 s or 30 frames.
    b.press->animationCurveKoeff = 0.5f;
    world->Down(0, kAt);
    world->Frame();
    EXPECT_EQ(b.clicks, 1) << "as soon as the finger touches";
    world->Frame(15);
    EXPECT_NEAR(ScaleX(b.container), 1.0f + 0.3f * 0.5f, 1e-3f) << "the curve's peak at 0.25 s";
    world->Up(0, kAt);
    world->Frame();
    EXPECT_EQ(b.clicks, 1) << "lifting the finger does nothing";
    world->Frame(15);
    EXPECT_NEAR(ScaleX(b.container), 1.0f, 1e-4f) << "the pulse ends at the curve's end";
}

TEST_F(ButtonGeneralTest, ButtonWithoutPressAnimationClicksOnReleaseOverItWhateverItsClickType) {
    for (CLICK_TYPE type : {CLICK_TYPE::up, CLICK_TYPE::down}) {
        Button& b = Make({.at = kAt, .clickType = type, .press = false});
        world->Down(0, kAt);
        world->Frame();
        EXPECT_EQ(b.clicks, 0) << static_cast<int>(type);
        world->Up(0, kAt);
        world->Frame();
        EXPECT_EQ(b.clicks, 1) << static_cast<int>(type);
        world->Down(0, kAt);
        world->Frame();
        world->Move(0, kAway);
        world->Frame();
        world->Up(0, kAway);
        world->Frame();
        EXPECT_EQ(b.clicks, 1) << static_cast<int>(type) << ": lifted outside";
        // Both buttons stand at kAt, so the first must leave the controller before the next is
        // made, or it would still be under the same finger.
        world->controller->RemoveObject(b.touch);
        world->controller->WaitListOperations();
    }
}

TEST_F(ButtonGeneralTest, TouchingAgainDuringTheReleaseRestartsThePressFromWhereItIs) {
    Button& b = Make({.at = kAt});
    world->Down(0, kAt);
    world->Frame(17);
    world->Up(0, kAt);
    // Stops the release part way: one frame to start it and five of its 13.5.
    world->Frame(6);
    const float releasing = ScaleX(b.container);
    ASSERT_LT(releasing, 1.1f);
    ASSERT_GT(releasing, 1.0f);
    world->Down(0, kAt);
    world->Frame();
    EXPECT_FLOAT_EQ(ScaleX(b.container), releasing) << "no jump back to rest";
    world->Frame(3);
    EXPECT_GT(ScaleX(b.container), releasing) << "growing again";
    world->Frame(20);
    EXPECT_NEAR(ScaleX(b.container), 1.1f, 1e-4f);
    // The second press is still held, so the only click is that of the first release.
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(ButtonGeneralTest, InactivePressAnimationAtReleaseNeitherShrinksNorClicks) {
    Button& b = Make({.at = kAt});
    world->Down(0, kAt);
    world->Frame(17);
    // The click comes with the start of the release animation, so an inactive container at the
    // lift means neither happens and the pressed scale stays.
    b.container->gameObject()->SetActive(false);
    world->Up(0, kAt);
    world->Frame(20);
    EXPECT_EQ(b.clicks, 0);
    EXPECT_NEAR(ScaleX(b.container), 1.1f, 1e-4f);
}

TEST_F(ButtonGeneralTest, ButtonCannotBePressedWhileItMovesInOrOut) {
    Button& b = Make({.at = kAt, .showHide = true});
    int shown = 0, hidden = 0;
    b.button->OnButtonsGeneral_ShowComplete = [&](game::ButtonGeneral*) { ++shown; };
    b.button->OnButtonsGeneral_HideComplete = [&](game::ButtonGeneral*) { ++hidden; };
    EXPECT_EQ(b.button->ButtonState(), STATE::hide);
    // At 1.2 the centre of the 0.4 high box is 0.2 above y = 1.0, so its lower edge just meets
    // that line.
    EXPECT_NEAR(b.button->transform()->position().y, 1.2f, 1e-4f) << "above the screen";

    b.button->Show();
    world->Frame(60);  // half way down, at half a unit a second
    ASSERT_EQ(b.button->ButtonState(), STATE::show_progress);
    // The button moves less than 0.01 units a frame, so this point stays well inside its box for
    // both frames of the tap: a click can fail only because of the state, not the place.
    Tap(b.button->transform()->position().xy());
    EXPECT_EQ(b.clicks, 0) << "moving in";
    EXPECT_FLOAT_EQ(ScaleX(b.container), 1.0f) << "not even pressed";

    // The whole way is 1.2 units at 0.5 a second, which is 2.4 s or 144 frames, so 200 more are
    // ample.
    ASSERT_TRUE(world->runner().StepUntil([&] { return b.button->ButtonState() == STATE::show; }, 200));
    EXPECT_EQ(shown, 1);
    world->controller->WaitListOperations();
    Tap(kAt);
    EXPECT_EQ(b.clicks, 1) << "shown";

    // Lets the release of the last tap finish before the button starts to leave.
    world->Frame(20);
    b.button->Hide();
    world->controller->WaitListOperations();
    EXPECT_EQ(b.button->ButtonState(), STATE::hide_progress);
    Tap(b.button->transform()->position().xy());
    EXPECT_EQ(b.clicks, 1) << "moving out";
    ASSERT_TRUE(world->runner().StepUntil([&] { return b.button->ButtonState() == STATE::hide; }, 200));
    EXPECT_EQ(hidden, 1);
}

TEST_F(ButtonGeneralTest, IdleStartsWithItsSideWhenShownAndBreathesAgainAfterEveryClick) {
    Button& b = Make({.at = kAt, .idle = true, .showHide = true});
    b.idle->idleSideStart = game::ButtonGeneral_IdleAnimation::IDLE_SIDE::none;
    b.button->Show();
    ASSERT_TRUE(world->runner().StepUntil([&] { return b.button->ButtonState() == STATE::show; }, 200));
    world->Frame();
    EXPECT_FALSE(b.idle->isAnimation) << "side none: still";
    world->controller->WaitListOperations();

    Tap(kAt);
    ASSERT_EQ(b.clicks, 1);
    // It swings between wide (x + 0.05, y - 0.05) and tall without end.
    float widest = 0.0f, tallest = 0.0f;
    // Rest to a side is 0.0707 units and side to side 0.1414; at 0.05 a second these take about 85
    // and 170 frames, so 360 frames reach both extremes even with the release played first.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        world->Frame();
        const engine::Vector3 s = b.idle->transform()->localScale();
        widest = std::max(widest, s.x - s.y);
        tallest = std::max(tallest, s.y - s.x);
    }
    EXPECT_NEAR(widest, 0.1f, 0.005f);
    EXPECT_NEAR(tallest, 0.1f, 0.005f);
    EXPECT_TRUE(b.idle->isAnimation);

    // Hiding stops it: back to the exact rest scale at the stop speed.
    const engine::Vector3 s = b.idle->transform()->localScale();
    const float distance = std::hypot(s.x - 1.0f, s.y - 1.0f);
    b.button->Hide();
    int frames = 0;
    // At most 0.0707 units from rest, at 0.1 a second, is about 42 frames; the limit only ends the
    // loop if the animation does not stop.
    while (b.idle->isAnimation && frames < 120) {
        world->Frame();
        ++frames;
    }
    EXPECT_EQ(b.idle->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(frames, distance / 0.1f * 60.0f, 2.0f);
}

}  // namespace
