/*
 * Checks the screen, camera, random, angle, time, child and texture helpers of UsefulFeatures, and
 * the text FPSDisplay shows. Screen and camera values need a HeadlessRunner of a given size and
 * then a camera tagged as the main one, so those tests build them in that order. Some of these
 * values are kept statically after their first use and outlive a runner. What a test sees
 * therefore depends on the order of reset, screen, camera and first read.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/presentation/FPSDisplay.h"
#include "game/presentation/UsefulFeatures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>

using namespace game;

namespace {

// The orthographic size is half the view height: 5 gives a view 10 units high.
engine::Camera* MainCamera(float size) {
    engine::GameObject* go = engine::GameObject::Create("cam");
    go->SetTag("MainCamera");
    return go->AddComponent<engine::Camera>([&](engine::Camera& c) { c.SetOrthographicSize(size); });
}

class UsefulFeaturesTest : public ::testing::Test {
protected:
    // Reset on both sides: before, so that values kept by an earlier test do not answer here, and
    // after, so that none leak into a later one.
    void SetUp() override { UsefulFeatures::ResetKeptValues(); }
    void TearDown() override { UsefulFeatures::ResetKeptValues(); }
};

TEST_F(UsefulFeaturesTest, CameraSizeOnCommonScreensAndTheCappedForm) {
    struct Case { int w, h; float keptW, cappedW; };
    // The width is 10 * w / h. 1560 x 720 gives 21.67, which GetCameraSize holds down to 18; the
    // other two lie below that and come out alike in both forms.
    const Case cases[] = {{1280, 720, 17.78f, 17.78f}, {1560, 720, 21.67f, 18.0f}, {1024, 768, 13.33f, 13.33f}};
    for (const Case& c : cases) {
        // The fixture resets once per test, not per case; without this the second case would read
        // the first screen's width.
        UsefulFeatures::ResetKeptValues();
        engine::HeadlessRunner runner(c.w, c.h);
        engine::Camera* cam = MainCamera(5.0f);
        EXPECT_NEAR(UsefulFeatures::CameraSize().x, c.keptW, 0.005f) << c.w;
        EXPECT_NEAR(UsefulFeatures::CameraSize().y, 10.0f, 1e-5f);
        EXPECT_NEAR(UsefulFeatures::GetCameraSize(cam).x, c.cappedW, 0.005f) << c.w;
        EXPECT_EQ(UsefulFeatures::ScreenOrientation(), engine::ScreenOrientation::LandscapeLeft);
    }
}

TEST_F(UsefulFeaturesTest, ValuesAreKeptFromTheirFirstUse) {
    engine::HeadlessRunner runner(1280, 720);
    EXPECT_EQ(UsefulFeatures::CameraSize(), engine::Vector2{});  // no camera yet: nothing is kept
    engine::Camera* cam = MainCamera(1.0f);
    const engine::Vector2 first = UsefulFeatures::CameraSize();
    cam->SetOrthographicSize(3.0f);
    // Both inputs have changed now. Measured afresh, the view would be 3.375 x 6 instead of the
    // kept 3.56 x 2.
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(UsefulFeatures::CameraSize(), first);
    // The safe area ignores the camera's new size of 3: its width is 2 * 720 / 1280 = 1.125, not
    // three times that.
    const engine::Rect safe = UsefulFeatures::SafeAres();
    EXPECT_NEAR(safe.width, 2.0f * 720.0f / 1280.0f, 1e-5f);  // read now, on the new screen
}

// Read before any camera exists, the orientation follows the screen and is not kept: the first camera
// view decides it for the run.
TEST_F(UsefulFeaturesTest, OrientationReadBeforeACameraIsDecidedByTheFirstView) {
    engine::HeadlessRunner runner(1280, 720);
    EXPECT_EQ(UsefulFeatures::ScreenOrientation(), engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(UsefulFeatures::ScreenOrientation(), engine::ScreenOrientation::Portrait);
    engine::Screen::SetSize(1280, 720);
    // The screen must be landscape again before the next read, because that read is the one that
    // gets kept.
    MainCamera(1.0f);
    EXPECT_EQ(UsefulFeatures::ScreenOrientation(), engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(UsefulFeatures::ScreenOrientation(), engine::ScreenOrientation::LandscapeLeft);  // kept from now on
}

TEST_F(UsefulFeaturesTest, SafeAreaWithoutInsetsIsTheWholeScreenTwoUnitsHigh) {
    engine::HeadlessRunner runner(1280, 720);
    const engine::Rect safe = UsefulFeatures::SafeAres();
    EXPECT_FLOAT_EQ(safe.x, 0.0f);
    EXPECT_FLOAT_EQ(safe.y, 0.0f);
    EXPECT_NEAR(safe.width, 2.0f * 1280.0f / 720.0f, 1e-5f);
    EXPECT_FLOAT_EQ(safe.height, 2.0f);
}

TEST_F(UsefulFeaturesTest, RandomHelpersKeepTheirPromises) {
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive and the third argument is the value to avoid, which leaves
        // 0 and 2.
        const int id = UsefulFeatures::GenerateRndId(0, 3, 1);
        EXPECT_TRUE(id == 0 || id == 2);
    }
    EXPECT_EQ(UsefulFeatures::GenerateRndId(4, 5, 4), 4);  // one value only: no endless redraw
    // Ten distinct values from a range of ten must use each number once, so a single repeat fails
    // the set size.
    const auto list = UsefulFeatures::GenerateRandomList(10, 20, 10);
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 10u);
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](int v) { return v >= 10 && v < 20; }));
    // Asking for more values than the range holds gives the whole range, 3 here, not 5.
    EXPECT_EQ(UsefulFeatures::GenerateRandomList(0, 3, 5).size(), 3u);
    const int sign = UsefulFeatures::GetSign();
    EXPECT_TRUE(sign == 1 || sign == -1);
}

TEST_F(UsefulFeaturesTest, AngleTimeAndChildren) {
    // Angles grow counter-clockwise from straight up: up is 0, left is 90, and right comes out as
    // 270, not -90.
    EXPECT_NEAR(UsefulFeatures::GetAngle({0, 0, 0}, {0, 1, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(UsefulFeatures::GetAngle({0, 0, 0}, {-1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(UsefulFeatures::GetAngle({1, 1, 0}, {2, 1, 0}), 270.0f, 1e-4f);
    const std::int32_t now = UsefulFeatures::GetCurrentTimeInSeccond();
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(std::time(nullptr)), 2.0);

    engine::HeadlessRunner runner;
    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* a = engine::GameObject::Create("a", root->transform());
    engine::GameObject::Create("a1", a->transform());
    engine::GameObject::Create("hidden", root->transform(), false);
    // Three objects hang below root, one nested and one inactive. A count of 2 rules out returning
    // all of them, and also returning just the active direct child.
    const auto children = UsefulFeatures::GetChildrenListObject(root);
    EXPECT_EQ(children.size(), 2u);
}

TEST_F(UsefulFeaturesTest, UndecodableBytesLeaveTheFourByFourTexture) {
    // Three bytes are no image, yet the caller still gets a usable texture that carries the
    // requested name.
    const auto texture = UsefulFeatures::CreateTexture2D({0, 1, 2}, "broken");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->name(), "broken");
}

TEST(FPSDisplayTest, TextFormat) {
    // 1/60 s is 16.67 ms, rounded to one decimal; the space before the closing bracket is part of
    // the format.
    EXPECT_EQ(FPSDisplay::FormatText(1.0f / 60.0f), "60 fps (16.7 ms )");
    EXPECT_EQ(FPSDisplay::FormatText(0.05f), "20 fps (50.0 ms )");
}

}  // namespace
