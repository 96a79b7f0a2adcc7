/*
 * Checks three helpers that can sit beside a touch object: one turns drag steps into a speed, one
 * recognises swipes, and one lifts an object's picture away from the object. The speed and swipe
 * helpers are built directly and driven by hand, with Clock setting the engine time before they
 * are fed, because their results depend on elapsed time. The lifter needs its tween and real
 * touches, so it runs inside a TouchWorld. Table rows hold the input and the expected result, and
 * one parameterised test body runs each table.
 */
#include "TouchWorld.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Time.h"
#include "game/input/TouchObject_Lifter.h"
#include "game/input/TouchObject_Swipe.h"
#include "game/input/TouchObject_Velocity.h"

#include <gtest/gtest.h>

#include <optional>

using game::TouchObject_Swipe;
using game::TouchObject_Velocity;
using VType = TouchObject_Velocity::VELOCITY_DIRECTION_TYPE;
using Dir = TouchObject_Swipe::SWIPE_DIRECTION;

namespace {

// Frames of a fixed length on the game clock, without a scene.
class Clock {
public:
    // Engine time is global, so it is reset at both ends: a test starts from zero and leaves no
    // time behind for the next one.
    explicit Clock(double dt) : m_dt(dt) { engine::EngineContext::Reset(); }
    ~Clock() { engine::EngineContext::Reset(); }
    void Tick() { Tick(m_dt); }
    void Tick(double dt) {
        // The running total grows by the same dt that is passed on, so the frame length and the
        // total time given to the engine agree.
        m_real += dt;
        engine::Time::BeginFrame(dt, m_real);
    }

private:
    double m_dt;
    double m_real = 0.0;
};

struct VelocityCase {
    std::string name;
    VType type;
    bool resetWhenStop;
    bool resetWhenReverse;
    std::vector<engine::Vector3> steps;  // one per 0.125 s frame
    float expected;                      // GetVelocity()
    // Samples on the x axis after the last step. Samples on y are not checked, which is why a
    // purely vertical drag expects 0 here even when its speed is not zero.
    std::size_t expectedXSamples;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const VelocityCase& c, std::ostream* os) { *os << c.name; }

class VelocityTest : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(VelocityTest, ReportsTheDragSpeedOfItsWindow) {
    const VelocityCase& c = GetParam();
    Clock clock(0.125);
    TouchObject_Velocity v;
    v.velocityDircetionType = c.type;
    v.isResetWhenStop = c.resetWhenStop;
    v.isResetWhenReverse = c.resetWhenReverse;
    for (const engine::Vector3& step : c.steps) {
        // Time moves on before the step is added, so the step is measured against its own 0.125 s
        // frame.
        clock.Tick();
        v.AddShift(step);
    }
    EXPECT_NEAR(v.GetVelocity(), c.expected, 1e-4f);
    EXPECT_EQ(v.list_VelocityStructX.size(), c.expectedXSamples);
}

// The steps in then follow the n copies, so calls can be nested: five steps of 0.1 followed by
// Repeat of five steps of 0.2 give ten in a row.
std::vector<engine::Vector3> Repeat(engine::Vector3 step, int n, std::vector<engine::Vector3> then = {}) {
    std::vector<engine::Vector3> all(static_cast<std::size_t>(n), step);
    all.insert(all.end(), then.begin(), then.end());
    return all;
}

// Speed is the summed shift over the summed time, without sign. Three steps of 0.1 give 0.3 /
// 0.375 = 0.8; a kept still frame makes that 0.3 / 0.5 = 0.6. After a reversal only the -0.2 step
// counts, 0.2 / 0.125 = 1.6, but with older samples kept 0.1 + 0.1 - 0.2 is 0. On xy the step
// length counts: (0.3, 0.4) is 0.5 long, and 0.5 / 0.125 = 4.
const VelocityCase kVelocityCases[] = {
    {"SteadyDrag", VType::x, true, true, Repeat({0.1f, 0.0f, 0.0f}, 3), 0.8f, 3},
    {"OneStillFrameResetsTheAxis", VType::x, true, true, Repeat({0.1f, 0.0f, 0.0f}, 3, {{0.0f, 0.0f, 0.0f}}), 0.0f, 0},
    {"StillFrameKeptWhenNotResetting", VType::x, false, true, Repeat({0.1f, 0.0f, 0.0f}, 3, {{0.0f, 0.0f, 0.0f}}), 0.6f, 4},
    {"ReversalDropsTheOlderSamples", VType::x, true, true, Repeat({0.1f, 0.0f, 0.0f}, 3, {{-0.2f, 0.0f, 0.0f}}), 1.6f, 1},
    {"ReversalKeptWhenNotResetting", VType::x, true, false, Repeat({0.1f, 0.0f, 0.0f}, 2, {{-0.2f, 0.0f, 0.0f}}), 0.0f, 3},
    // Five samples fill the half-second window; from then on each new one drops the oldest.
    {"WindowKeepsHalfASecond", VType::x, true, true, Repeat({0.1f, 0.0f, 0.0f}, 5, Repeat({0.2f, 0.0f, 0.0f}, 5)), 1.6f, 5},
    {"VerticalDragOnAnXTrackerIsZero", VType::x, true, true, Repeat({0.0f, 0.25f, 0.0f}, 2), 0.0f, 0},
    {"VerticalDragOnAYTracker", VType::y, true, true, Repeat({0.0f, 0.25f, 0.0f}, 2), 2.0f, 0},
    {"DiagonalOnAnXYTrackerIsTheSpeed", VType::xy, true, true, Repeat({0.3f, 0.4f, 0.0f}, 2), 4.0f, 2},
};

// The case name becomes part of the test name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Touch, VelocityTest, ::testing::ValuesIn(kVelocityCases), [](const auto& info) { return info.param.name; });

TEST(TouchObject_Velocity, SignedVelocityPerAxisAndClear) {
    Clock clock(0.125);
    TouchObject_Velocity v;
    v.velocityDircetionType = VType::xy;
    clock.Tick();
    v.AddShift({-0.25f, 0.5f, 0.0f});
    // Asking for one axis keeps the sign, unlike the call without an argument: -0.25 / 0.125 = -2,
    // and 0.5 / 0.125 = 4 on y.
    EXPECT_FLOAT_EQ(v.GetVelocity(VType::x), -2.0f);
    EXPECT_FLOAT_EQ(v.GetVelocity(VType::y), 4.0f);
    EXPECT_EQ(v.velocityDirectionX, -1);
    // Clearing must drop the directions along with the samples; a direction left at -1 would
    // outlive the drag it came from.
    v.ClearShift();
    EXPECT_EQ(v.GetVelocity(), 0.0f);
    EXPECT_EQ(v.velocityDirectionX, 0);
    EXPECT_EQ(v.velocityDirectionY, 0);
}

// Only the world position is filled in, so the strokes below are in world units and the screen
// position keeps its default.
game::PositionStruct At(float x, float y) {
    game::PositionStruct p;
    p.worldPos = {x, y, 0.0f};
    return p;
}

struct SwipeCase {
    std::string name;
    engine::Vector2 stroke;
    // Time between the down and the first update, the moment at which the stroke has its full
    // length.
    float seconds;
    std::optional<Dir> expected;
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTest, ReportsQuickLongEnoughStrokes) {
    const SwipeCase& c = GetParam();
    Clock clock(0.0);
    TouchObject_Swipe swipe;
    std::vector<Dir> seen;
    swipe.OnSwipe_Swipe = [&](Dir d) { seen.push_back(d); };
    // The touch starts away from the origin, so a swipe measured from zero instead of from the
    // down point would give wrong directions.
    swipe.OnTouch_Down(At(1.0f, 1.0f));
    clock.Tick(c.seconds);
    swipe.OnTouch_Update(At(1.0f + c.stroke.x, 1.0f + c.stroke.y));
    swipe.OnTouch_Update(At(1.0f + c.stroke.x, 1.0f + c.stroke.y));  // one swipe per touch
    // The release must not report a second swipe, nor a first one for a stroke already found too
    // slow or too short.
    swipe.OnTouch_Up(At(1.0f + c.stroke.x, 1.0f + c.stroke.y));
    EXPECT_EQ(seen, c.expected ? std::vector<Dir>{*c.expected} : std::vector<Dir>{});
}

// The rows fence in the limits: 0.3 s passes and 0.4 s does not; a length of about 0.11 is too
// short and 0.2 is enough. The longer axis gives the direction, and on a tie the vertical one
// wins, so (0.2, 0.2) is Up and not Right.
const SwipeCase kSwipeCases[] = {
    {"QuickRight", {0.2f, 0.0f}, 0.3f, Dir::Right},
    {"TooSlow", {0.2f, 0.0f}, 0.4f, std::nullopt},
    {"TooShort", {0.1f, 0.05f}, 0.1f, std::nullopt},
    {"Left", {-0.2f, 0.05f}, 0.1f, Dir::Left},
    {"Up", {0.1f, 0.2f}, 0.1f, Dir::Up},
    {"Down", {0.05f, -0.3f}, 0.1f, Dir::Down},
    {"DiagonalUpIsUp", {0.2f, 0.2f}, 0.1f, Dir::Up},
    {"DiagonalDownIsDown", {-0.2f, -0.2f}, 0.1f, Dir::Down},
};

INSTANTIATE_TEST_SUITE_P(Touch, SwipeTest, ::testing::ValuesIn(kSwipeCases), [](const auto& info) { return info.param.name; });

TEST(TouchObject_Swipe, DecideOnReleaseWaitsForTheUp) {
    Clock clock(0.0);
    TouchObject_Swipe swipe;
    swipe.detectType = TouchObject_Swipe::DETECT_TYPE::touch_up;
    std::vector<Dir> seen;
    swipe.OnSwipe_Swipe = [&](Dir d) { seen.push_back(d); };
    swipe.OnTouch_Down(At(0.0f, 0.0f));
    clock.Tick(0.1);
    swipe.OnTouch_Update(At(0.5f, 0.0f));
    EXPECT_TRUE(seen.empty());
    // The finger was right of the start at the last update and is left of it now. Left shows that
    // the release point decides, not the last update.
    swipe.OnTouch_Up(At(-0.5f, 0.0f));
    EXPECT_EQ(seen, std::vector<Dir>{Dir::Left});
    EXPECT_FALSE(swipe.isTouchDown);
}

// A movable object whose picture sits in a container that a lifter moves.
struct LiftedObject {
    game::TouchObject* obj;
    game::TouchObject_Lifter* lifter;
    engine::Transform* container;
};

// MakeBox leaves the object unregistered, so the lifter can be attached before AddObject lets the
// controller see it. The picture is a child of the object: its local position is the lift alone,
// and moving the object carries it along.
LiftedObject MakeLifted(touch_test::TouchWorld& w) {
    game::TouchObject* obj = w.MakeBox({"Tool", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    engine::GameObject* picture = engine::GameObject::Create("picture", obj->transform());
    auto* lifter = obj->gameObject()->AddComponent<game::TouchObject_Lifter>([&](game::TouchObject_Lifter& l) {
        l.transformContainer = picture->transform();
        // At 0.25 units per second, a lift of 0.3 takes the 1.2 s that the release test relies on
        // to still find it running.
        l.shiftMoveSpeed = 0.25f;
    });
    obj->script_Lifter = lifter;
    w.controller->AddObject(obj);
    return {obj, lifter, picture->transform()};
}

TEST(TouchObject_Lifter, ReleaseFoldsTheLiftIntoTheObjectSoThePictureStaysPut) {
    touch_test::TouchWorld w;
    LiftedObject t = MakeLifted(w);
    std::vector<engine::Vector2> shifts;
    t.lifter->OnLifter_PositionUpdate = [&](engine::Vector2 s) { shifts.push_back(s); };
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    t.lifter->OnTouch_Down({0.0f, 0.3f, 0.0f});  // lift the picture 0.3 up over 1.2 s
    w.Frame(30);
    EXPECT_GT(t.container->localPosition().y, 0.05f);
    EXPECT_LT(t.container->localPosition().y, 0.25f) << "still lifting";
    float sum = 0.0f;
    // The callback reports the change since its last call, not the total lift, so the values have
    // to be summed.
    for (auto s : shifts) sum += s.y;
    EXPECT_NEAR(sum, t.container->localPosition().y, 1e-4f) << "the steps add up to the lift";
    // Height of the picture just before the release. The object stood at y = 0, so after the
    // release its own y must equal this value while the local offset returns to 0.
    const float pictureY = t.container->position().y;

    w.Up(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_NEAR(t.container->localPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(t.obj->transform()->position().y, pictureY, 1e-4f);
    EXPECT_NEAR(t.container->position().y, pictureY, 1e-4f);

    // The lift tween was still running; it must not carry the picture off after the release.
    w.Frame(30);
    EXPECT_NEAR(t.container->localPosition().y, 0.0f, 1e-5f);
}

// The lifter is attached but never told to lift, so the release has nothing to fold in and the
// object ends exactly where the finger dragged it.
TEST(TouchObject_Lifter, NeverLiftedGivesNoOffset) {
    touch_test::TouchWorld w;
    LiftedObject t = MakeLifted(w);
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    w.Move(0, {0.5f, 0.0f});
    w.Frame();
    w.Up(0, {0.5f, 0.0f});
    w.Frame();
    EXPECT_NEAR(t.obj->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(t.obj->transform()->position().y, 0.0f, 1e-4f);
}

}  // namespace
