#include "TouchWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The whole path from the scripted pointer through the frame loop: a car dragged from the left of
// the screen to the right and dropped there.
TEST(TouchHeadless, ScriptedDragMovesACarAcrossTheScreen) {
    touch_test::TouchWorld w;
    game::TouchObject* car = w.AddBox({"Car", {-1.4f, -0.5f}, {0.4f, 0.3f}, 0.0f, true});
    w.Frame();
    const long start = w.runner().frame() + 1;
    w.runner().script().Drag(start, 0, {136.0f, 180.0f}, {1144.0f, 540.0f}, 40);  // world (-1.4,-0.5) to (1.4,0.5)
    w.Frame(21);  // the down and 20 of the 40 moves
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 1e-3f) << "half way";
    w.Frame(30);
    const engine::Vector3 end = car->transform()->position();
    EXPECT_NEAR(end.x, 1.4f, 1e-3f);
    EXPECT_NEAR(end.y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(end.z, -50.0f);
    EXPECT_TRUE(car->GetTouchesFingerID().empty());
    const auto log = w.TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Car.move [0]"), 40);
    EXPECT_EQ(log.back(), "R.simpleUp [0] up=1 out=0");
}

}  // namespace
