/*
 * Checks how the sorter attached to the controller settles which of several overlapping boxes gets
 * a finger, by depth, by nearest centre, or not at all. Each case builds its boxes in watch order
 * and then puts its fingers through four frames: set-up, down, a small move, and up. The whole log
 * is compared, so a box that lost the finger must stay silent from the down to the release. The
 * choice therefore has to hold for the life of the touch and not just for its first frame.
 */
#include "TouchWorld.h"

#include <gtest/gtest.h>

using Mode = game::TouchController_ObjectSort::OBJECT_RETURN_MODE;
using touch_test::BoxSpec;
using touch_test::TouchWorld;

namespace {

struct SortCase {
    std::string name;
    Mode mode;
    std::vector<BoxSpec> objects;  // in watch order
    std::vector<std::pair<int, engine::Vector2>> fingers;  // all begin in one frame, end in the next
    std::vector<std::string> expected;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class ObjectSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(ObjectSortTest, GivesEachFingerOneObject) {
    TouchWorld w;
    // The sorter is in place before the first finger goes down. Its mode is set in the
    // AddComponent initialiser, so it never runs a frame with another mode.
    w.controller->script_ObjectSort = engine::GameObject::Create("sorter")->AddComponent<game::TouchController_ObjectSort>(
        [&](game::TouchController_ObjectSort& s) { s.objectReturnMode = GetParam().mode; });
    for (const BoxSpec& shape : GetParam().objects) w.AddBox(shape);
    w.Frame();
    for (const auto& [finger, at] : GetParam().fingers) w.Down(finger, at);
    w.Frame();
    // The boxes are not movable, so a finger moving 0.01 inside one is reported as a stay and not
    // a move.
    for (const auto& [finger, at] : GetParam().fingers) w.Move(finger, at + engine::Vector2{0.01f, 0.0f});
    w.Frame();
    // The finger returns to its first point, which is inside its box, so the releases are up and
    // not upOutside.
    for (const auto& [finger, at] : GetParam().fingers) w.Up(finger, at);
    w.Frame();
    EXPECT_EQ(w.TakeLog(), GetParam().expected);
}

// Smaller z is nearer the front, so Front at -2 beats Back at -1. Both cover x from -0.2 to 0.3,
// where the test fingers land. Left and Right share z = 0 and overlap from -0.1 to 0.2, which
// leaves the watch order or the distance to decide.
const BoxSpec kBack{"Back", {0.0f, 0.0f}, {0.6f, 0.6f}, -1.0f};
const BoxSpec kFront{"Front", {0.1f, 0.0f}, {0.6f, 0.6f}, -2.0f};
const BoxSpec kLeft{"Left", {-0.1f, 0.0f}, {0.6f, 0.6f}, 0.0f};
const BoxSpec kRight{"Right", {0.2f, 0.0f}, {0.6f, 0.6f}, 0.0f};

// Finger (0, 0) is 0.1 from Left's centre and 0.2 from Right's, so Left wins; (0.1, 0.1) is about
// 0.22 from Left and 0.14 from Right, so Right wins. When two fingers land on the Back and Front
// pair, the second gets neither box: it does not fall through to Back, and shows up in the simple
// events alone.
const SortCase kSortCases[] = {
    {"FrontMostWinsAndTheOtherNeverHearsOfTheFinger", Mode::z_order_front, {kBack, kFront}, {{0, {0.05f, 0.0f}}},
     {"R.touchDown [Front[0]]", "Front.down [0]", "R.simpleDown [0] objs=1", "R.update start [0] moves=0 stays=1", "Front.stay [0]",
      "R.update end [0] moves=0 stays=1", "R.touchUp [Front[0]]", "Front.up [0]", "Front.upUniversal [0]", "R.simpleUp [0] up=1 out=0"}},
    {"OnEqualDepthTheLaterWatchedWins", Mode::z_order_front, {kLeft, kRight}, {{0, {0.05f, 0.0f}}},
     {"R.touchDown [Right[0]]", "Right.down [0]", "R.simpleDown [0] objs=1", "R.update start [0] moves=0 stays=1", "Right.stay [0]",
      "R.update end [0] moves=0 stays=1", "R.touchUp [Right[0]]", "Right.up [0]", "Right.upUniversal [0]", "R.simpleUp [0] up=1 out=0"}},
    {"NearestCentreWinsLeft", Mode::distance_min, {kLeft, kRight}, {{0, {0.0f, 0.0f}}},
     {"R.touchDown [Left[0]]", "Left.down [0]", "R.simpleDown [0] objs=1", "R.update start [0] moves=0 stays=1", "Left.stay [0]",
      "R.update end [0] moves=0 stays=1", "R.touchUp [Left[0]]", "Left.up [0]", "Left.upUniversal [0]", "R.simpleUp [0] up=1 out=0"}},
    {"NearestCentreWinsRight", Mode::distance_min, {kLeft, kRight}, {{0, {0.1f, 0.1f}}},
     {"R.touchDown [Right[0]]", "Right.down [0]", "R.simpleDown [0] objs=1", "R.update start [0] moves=0 stays=1", "Right.stay [0]",
      "R.update end [0] moves=0 stays=1", "R.touchUp [Right[0]]", "Right.up [0]", "Right.upUniversal [0]", "R.simpleUp [0] up=1 out=0"}},
    {"TwoFingersOnALoneObjectBothStay", Mode::z_order_front, {{"A", {-1.0f, 0.0f}, {0.6f, 0.6f}}, kFront},
     {{0, {-1.1f, 0.0f}}, {1, {-0.9f, 0.0f}}},
     {"R.touchDown [A[0,1]]", "A.down [0,1]", "R.simpleDown [0,1] objs=1", "R.update start [0,1] moves=0 stays=1", "A.stay [0,1]",
      "R.update end [0,1] moves=0 stays=1", "R.touchUp [A[0,1]]", "A.up [0,1]", "A.upUniversal [0,1]", "R.simpleUp [0,1] up=1 out=0"}},
    {"TwoFingersOnOnePairTheSecondReachesNothing", Mode::z_order_front, {kBack, kFront}, {{0, {0.05f, 0.0f}}, {1, {0.15f, 0.0f}}},
     {"R.touchDown [Front[0]]", "Front.down [0]", "R.simpleDown [0,1] objs=1", "R.update start [0,1] moves=0 stays=1", "Front.stay [0]",
      "R.update end [0,1] moves=0 stays=1", "R.touchUp [Front[0]]", "Front.up [0]", "Front.upUniversal [0]", "R.simpleUp [0,1] up=1 out=0"}},
    {"AllLeavesEveryHit", Mode::all, {kBack, kFront}, {{0, {0.05f, 0.0f}}},
     {"R.touchDown [Back[0] Front[0]]", "Back.down [0]", "Front.down [0]", "R.simpleDown [0] objs=2", "R.update start [0] moves=0 stays=2",
      "Back.stay [0]", "Front.stay [0]", "R.update end [0] moves=0 stays=2", "R.touchUp [Back[0] Front[0]]", "Back.up [0]",
      "Back.upUniversal [0]", "Front.up [0]", "Front.upUniversal [0]", "R.simpleUp [0] up=2 out=0"}},
};

INSTANTIATE_TEST_SUITE_P(Touch, ObjectSortTest, ::testing::ValuesIn(kSortCases), [](const auto& info) { return info.param.name; });

}  // namespace
