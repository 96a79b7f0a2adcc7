/*
 * Plays scripted pointer events through a headless runner and compares what Input reports after
 * each frame. The phase cases turn a frame's touches into one string, so a whole sequence is
 * checked by comparing two lists. Input is read through static calls, so each test builds its own
 * runner and steps it before looking. Script frames count from 1: the first Step plays the events
 * of frame 1.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace {

using engine::Input;
using Action = engine::Input::PointerAction;

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return "Began";
        case engine::TouchPhase::Moved: return "Moved";
        case engine::TouchPhase::Stationary: return "Stationary";
        case engine::TouchPhase::Ended: return "Ended";
        case engine::TouchPhase::Canceled: return "Canceled";
    }
    // Reached by a value without a case above; leaving out a default lets the compiler warn when a
    // new phase is not handled.
    return "?";
}

// The touches of the current frame as "finger phase x,y", in the order Input lists them.
std::string Touches() {
    std::vector<std::string> touches;
    for (const engine::Touch& t : Input::touches()) touches.push_back(fmt::format("{} {} {},{}", t.fingerId, PhaseName(t.phase), t.position.x, t.position.y));
    return fmt::format("[{}]", fmt::join(touches, "; "));
}

// Events of one frame are played in the order they are listed, so an Up before a Down means
// something else than the reverse.
struct Event {
    int frame;
    int finger;
    Action action;
    engine::Vector2 at;
};

// The length of frames also sets how often the runner steps, so a trailing "[]" adds a frame that
// shows the touch is gone.
struct PhaseCase {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> frames;  // the touches of frames 1, 2, ...
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the struct's bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class InputPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

// Pointer events reach Input through the headless runner's script, as they do in a scripted run.
TEST_P(InputPhaseTest, EachFingerChangesPhaseAtMostOnceAFrame) {
    engine::HeadlessRunner runner;
    for (const Event& e : GetParam().events) {
        switch (e.action) {
            case Action::Down: runner.script().Down(e.frame, e.finger, e.at); break;
            case Action::Move: runner.script().Move(e.frame, e.finger, e.at); break;
            case Action::Up: runner.script().Up(e.frame, e.finger, e.at); break;
            // FAIL() returns from the test body, so such a case ends before any frame runs.
            case Action::Cancel: FAIL() << "scripts have no cancel";
        }
    }
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < GetParam().frames.size(); ++i) {
        runner.Step();
        // Taken right after each Step, because the next one changes the phases; comparing at the
        // end shows all frames of a failure together.
        seen.push_back(Touches());
    }
    EXPECT_EQ(seen, GetParam().frames);
}

// In the first case Down and Up both fall in frame 1. A finger changes phase once a frame, so
// frame 1 shows Began, the waiting Up gives Ended in frame 2, and frame 3 is empty. Waiting events
// keep their order within a finger.
INSTANTIATE_TEST_SUITE_P(
    Input, InputPhaseTest,
    ::testing::Values(
        PhaseCase{"a tap between two frames is Began, then Ended",
                  {{1, 1, Action::Down, {10, 20}}, {1, 1, Action::Up, {10, 20}}},
                  {"[1 Began 10,20]", "[1 Ended 10,20]", "[]"}},
        PhaseCase{"a lift and a new press between two frames are Ended, then Began",
                  {{1, 1, Action::Down, {10, 20}}, {2, 1, Action::Up, {15, 20}}, {2, 1, Action::Down, {40, 50}}},
                  {"[1 Began 10,20]", "[1 Ended 15,20]", "[1 Began 40,50]", "[1 Stationary 40,50]"}},
        PhaseCase{"down, up and down again between two frames take three frames",
                  {{1, 1, Action::Down, {10, 20}}, {1, 1, Action::Up, {10, 20}}, {1, 1, Action::Down, {40, 50}}},
                  {"[1 Began 10,20]", "[1 Ended 10,20]", "[1 Began 40,50]"}},
        PhaseCase{"a move in the frame of the down moves the began touch",
                  {{1, 1, Action::Down, {10, 20}}, {1, 1, Action::Move, {12, 25}}},
                  {"[1 Began 12,25]", "[1 Stationary 12,25]"}},
        PhaseCase{"a moved finger is Moved, a still one Stationary",
                  {{1, 1, Action::Down, {10, 20}}, {2, 1, Action::Move, {12, 20}}},
                  {"[1 Began 10,20]", "[1 Moved 12,20]", "[1 Stationary 12,20]"}},
        PhaseCase{"a second down of a held finger is a move",
                  {{1, 1, Action::Down, {10, 20}}, {2, 1, Action::Down, {30, 20}}},
                  {"[1 Began 10,20]", "[1 Moved 30,20]"}},
        PhaseCase{"a finger waiting for the next frame does not hold back another",
                  {{1, 1, Action::Down, {10, 20}}, {1, 1, Action::Up, {10, 20}}, {1, 2, Action::Down, {90, 20}}},
                  {"[1 Began 10,20; 2 Began 90,20]", "[1 Ended 10,20; 2 Stationary 90,20]", "[2 Stationary 90,20]"}},
        PhaseCase{"a move queued behind an up waits with it and then finds the finger gone",
                  {{1, 1, Action::Down, {10, 20}}, {1, 1, Action::Up, {10, 20}}, {1, 1, Action::Move, {70, 20}}},
                  {"[1 Began 10,20]", "[1 Ended 10,20]", "[]"}},
        PhaseCase{"an up or a move of a finger that is not down is ignored",
                  {{1, 3, Action::Up, {10, 20}}, {1, 4, Action::Move, {10, 20}}},
                  {"[]", "[]"}}));

// The step is the new position less the old one: 16 - 10 = 6 and 12 - 20 = -8. The frame of the
// down has no earlier position, so its delta is zero.
TEST(Input, AMovedTouchCarriesItsStepAndTheFrameTime) {
    engine::HeadlessRunner runner(1280, 720, 0.02);
    runner.script().Down(1, 3, {10, 20}).Move(2, 3, {16, 12});
    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2::zero());
    runner.Step();
    // Ends the test before GetTouch(0) on an empty list; 0 is an index there, while the finger is
    // 3.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{6, -8}));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.02f);
}

// CancelAll is called between the second and third Step, so the cancel shows in frame 3, at the
// last known positions.
TEST(Input, LosingFocusCancelsEveryHeldFingerInTheNextFrame) {
    engine::HeadlessRunner runner;
    runner.script().Down(1, 1, {10, 20}).Down(1, 2, {30, 40}).Up(4, 2, {30, 40});
    runner.Step(2);
    Input::CancelAll();
    runner.Step();
    EXPECT_EQ(Touches(), "[1 Canceled 10,20; 2 Canceled 30,40]");
    runner.Step();  // finger 2's scripted up finds nothing left to end
    EXPECT_EQ(Touches(), "[]");
}

// The down and up flags last one frame each, while held is already false in the frame of the
// release. Frame 4 has no event and keeps the last position.
TEST(Input, FingerZeroIsTheMouseButton) {
    engine::HeadlessRunner runner;
    runner.script().Down(1, 0, {100, 200}).Move(2, 0, {110, 210}).Up(3, 0, {120, 220});
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        runner.Step();
        frames.push_back(fmt::format("held={} down={} up={} at {},{}", Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                                     Input::mousePosition().x, Input::mousePosition().y));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"held=true down=true up=false at 100,200", "held=true down=false up=false at 110,210",
                                                "held=false down=false up=true at 120,220", "held=false down=false up=false at 120,220"}));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

}  // namespace
