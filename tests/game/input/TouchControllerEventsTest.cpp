/*
 * Pins down which events the touch controller sends, to whom and in what order, and how its public
 * calls change who holds a finger. A test places boxes, runs a frame so they are watched, scripts
 * fingers in world units and compares the text log after the next frames. Entries starting with
 * "R." come from the receiver and the others from the boxes; the numbers in brackets are finger
 * ids. TakeLog() also empties the log, so it is called before the step under test to drop the
 * set-up events. Calls made directly on the controller, such as a reset, log at once without a
 * frame.
 */
#include "TouchWorld.h"

#include "engine/core/internal/Lifecycle.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using game::TOUCH_OBJECT_TAG;
using touch_test::BoxSpec;
using touch_test::TouchWorld;

namespace {

struct DispatchCase {
    std::string name;
    std::function<void(TouchWorld&)> act;
    std::vector<std::string> expected;
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class DispatchTest : public ::testing::TestWithParam<DispatchCase> {};

// A 0.4 x 0.4 button at the origin and a movable 0.4 x 0.4 car at (1, 0).
void Scene(TouchWorld& w) {
    w.AddBox({"A", {0.0f, 0.0f}});
    w.AddBox({"Car", {1.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    // This frame lets both boxes enter the watch list, and the log is emptied so that a case sees
    // nothing but its own events.
    w.Frame();
    w.TakeLog();
}

TEST_P(DispatchTest, SendsTheEventsInOrder) {
    TouchWorld w;
    Scene(w);
    GetParam().act(w);
    EXPECT_EQ(w.TakeLog(), GetParam().expected);
}

// A down goes to the receiver's touchDown, then to the objects, and simpleDown closes it. An up
// has the same shape, but touchUp is sent only when an object was released inside. In simpleUp, up
// counts objects released inside and out those released outside; finger 0 lifting off A over empty
// space gives up=0 out=1.
const DispatchCase kDispatchCases[] = {
    {"NoTouchesSendNothing", [](TouchWorld& w) { w.Frame(3); }, {}},
    {"TapOnNothingStillSendsSimpleEvents",
     [](TouchWorld& w) {
         // This point lies outside both boxes, so no object event is sent, yet the finger itself
         // is still reported with objs=0.
         w.Down(0, {-1.5f, 0.8f});
         w.Frame();
         w.Up(0, {-1.5f, 0.8f});
         w.Frame();
     },
     {"R.simpleDown [0] objs=0", "R.simpleUp [0] up=0 out=0"}},
    {"TapOnButton",
     [](TouchWorld& w) {
         w.Down(0, {0.05f, 0.0f});
         w.Frame();
         w.Up(0, {0.05f, 0.0f});
         w.Frame();
     },
     {"R.touchDown [A[0]]", "A.down [0]", "R.simpleDown [0] objs=1", "R.touchUp [A[0]]", "A.up [0]", "A.upUniversal [0]",
      "R.simpleUp [0] up=1 out=0"}},
    {"FingerHeldStillOnButtonStaysEveryFrame",
     [](TouchWorld& w) {
         w.Down(0, {0.0f, 0.0f});
         // The first of the three frames handles the down; the other two give one stay round each.
         w.Frame(3);
     },
     {"R.touchDown [A[0]]", "A.down [0]", "R.simpleDown [0] objs=1", "R.update start [0] moves=0 stays=1", "A.stay [0]",
      "R.update end [0] moves=0 stays=1", "R.update start [0] moves=0 stays=1", "A.stay [0]", "R.update end [0] moves=0 stays=1"}},
    {"ReleaseOutsideIsUpOutside",
     [](TouchWorld& w) {
         w.Down(0, {0.0f, 0.0f});
         w.Frame();
         // The button reaches 0.2 from its centre, so (0.5, 0.5) is off it. There is no touchUp
         // for the receiver, only the object's own events and the simple one.
         w.Up(0, {0.5f, 0.5f});
         w.Frame();
     },
     {"R.touchDown [A[0]]", "A.down [0]", "R.simpleDown [0] objs=1", "A.upOutside [0]", "A.upUniversal [0]", "R.simpleUp [0] up=0 out=1"}},
    {"DraggingAMovableObjectIsAMove",
     [](TouchWorld& w) {
         // Finger id 3 with no other finger down shows that the events carry the id and not a
         // position in the touch list.
         w.Down(3, {1.0f, 0.0f});
         w.Frame();
         w.Move(3, {1.1f, 0.0f});
         w.Frame();
     },
     {"R.touchDown [Car[3]]", "Car.down [3]", "R.simpleDown [3] objs=1", "R.update start [3] moves=1 stays=0", "Car.move [3]",
      "R.update end [3] moves=1 stays=0"}},
    {"TwoFingersOnTwoObjectsInOneFrame",
     [](TouchWorld& w) {
         // The fingers are crossed against the watch order: finger 0 takes the car, which was
         // added second. That tells apart the order of objects from the order of fingers.
         w.Down(0, {1.0f, 0.0f});
         w.Down(1, {0.0f, 0.0f});
         w.Frame();
         // The car is movable, but a finger that lifts at a new point does not drag it there
         // first, so the release counts as outside.
         w.Up(0, {1.5f, 0.5f});
         w.Up(1, {0.0f, 0.0f});
         w.Frame();
     },
     // Entries follow the watch order (A was added first), their touches the touch order.
     {"R.touchDown [A[1] Car[0]]", "A.down [1]", "Car.down [0]", "R.simpleDown [0,1] objs=2", "R.touchUp [A[1]]", "A.up [1]",
      "A.upUniversal [1]", "Car.upOutside [0]", "Car.upUniversal [0]", "R.simpleUp [0,1] up=1 out=1"}},
};

INSTANTIATE_TEST_SUITE_P(Touch, DispatchTest, ::testing::ValuesIn(kDispatchCases),
                         [](const auto& info) { return info.param.name; });

// Back spans x from -0.3 to 0.3 and Front from -0.2 to 0.4, so x = 0.05 is inside both. With no
// sorter set, depth plays no part and the events follow the watch order.
TEST(TouchController, OverlappingObjectsWithoutSorterBothGetTheFinger) {
    TouchWorld w;
    w.AddBox({"Back", {0.0f, 0.0f}, {0.6f, 0.6f}, 0.0f});
    w.AddBox({"Front", {0.1f, 0.0f}, {0.6f, 0.6f}, -1.0f});
    w.Frame();
    w.Down(0, {0.05f, 0.0f});
    w.Frame();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.touchDown [Back[0] Front[0]]", "Back.down [0]", "Front.down [0]", "R.simpleDown [0] objs=2"}));
}

TEST(TouchController, SingleTouchReadsOnlyTheFirstEntryOfTheTouchList) {
    TouchWorld w;
    // With multitouch off the second finger is missing from the simple events too: simpleDown
    // lists [0] alone, although finger 1 landed on B.
    w.controller->isUseMultitouch = false;
    w.AddBox({"A", {0.0f, 0.0f}});
    w.AddBox({"B", {1.0f, 0.0f}});
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Down(1, {1.0f, 0.0f});
    w.Frame();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.touchDown [A[0]]", "A.down [0]", "R.simpleDown [0] objs=1"}));
}

// A lock stops new fingers from reaching the group, but a finger that already holds an object must
// still be able to move and release it, or the object would stay held.
TEST(TouchController, LockedGroupKeepsHeldFingersButTakesNoNewOnes) {
    TouchWorld w;
    game::TouchObject* car = w.AddBox({"Car", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    w.controller->LockWatchObject(TOUCH_OBJECT_TAG::def, true);
    w.TakeLog();

    w.Move(0, {0.5f, 0.0f});
    w.Down(1, {0.0f, 0.0f});  // began touches are handled before the move, so the car is still here
    w.Frame();
    EXPECT_NEAR(car->transform()->position().x, 0.5f, 1e-4f);
    const auto log = w.TakeLog();
    // The finger landed on the car, so objs=0 comes from the lock and not from a miss. Only the
    // entries that matter are counted, which leaves the rest of the frame's events open.
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.simpleDown [1] objs=0"), 1) << "the new finger reaches nothing";
    EXPECT_EQ(std::count(log.begin(), log.end(), "Car.move [0]"), 1);

    w.Up(0, {0.5f, 0.0f});
    w.Frame();
    const auto up = w.TakeLog();
    // The car followed the finger to x = 0.5, so this release is inside it and gives up, not
    // upOutside.
    EXPECT_NE(std::find(up.begin(), up.end(), "Car.up [0]"), up.end());
}

TEST(TouchController, LockingAllLocksTheThreeGroupsButNotAll) {
    TouchWorld w;
    auto* c = w.controller;
    c->LockWatchObject(TOUCH_OBJECT_TAG::all, true);
    // The second call must not store the groups again, or unlocking popup once could leave a copy
    // behind.
    c->LockWatchObject(TOUCH_OBJECT_TAG::all, true);
    EXPECT_EQ(c->list_LockObjectTag, (std::vector<TOUCH_OBJECT_TAG>{TOUCH_OBJECT_TAG::def, TOUCH_OBJECT_TAG::popup, TOUCH_OBJECT_TAG::ui}));
    // The tag all is expanded into its three groups and not stored itself, so asking for it
    // answers false even while those three are locked.
    EXPECT_FALSE(c->CheckLockWatchObject(TOUCH_OBJECT_TAG::all));
    c->LockWatchObject(TOUCH_OBJECT_TAG::popup, false);
    EXPECT_TRUE(c->CheckLockWatchObject(TOUCH_OBJECT_TAG::def));
    EXPECT_FALSE(c->CheckLockWatchObject(TOUCH_OBJECT_TAG::popup));
    c->LockWatchObject(TOUCH_OBJECT_TAG::all, false);
    EXPECT_TRUE(c->list_LockObjectTag.empty());
}

// The finger is over the button when the reset comes, but the button gets upOutside, so a reset
// cannot count as a click.
TEST(TouchController, ResetAllReleasesPressedButtonOutside) {
    TouchWorld w;
    w.AddBox({"A", {0.0f, 0.0f}});
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    w.TakeLog();
    w.controller->TouchesResetAll(nullptr);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"A.upOutside [0]", "A.upUniversal [0]", "R.simpleUp [0] up=0 out=1"}));
    // The finger's own record survives the reset with its position unchanged. The next shift is
    // measured from it: previous 0 minus current 0.1 gives -0.1.
    const game::TouchStruct* finger = w.controller->GetSimpleTouchStruct(0);
    EXPECT_TRUE(finger->isTouches) << "the finger itself is still down";
    EXPECT_NEAR(finger->curPositionStruct.worldPos.x, 0.0f, 1e-4f);

    // The real finger goes on; it reaches no object any more, only the simple events, and its next
    // step is its own, not one from a far-away point.
    w.Move(0, {0.1f, 0.0f});
    w.Frame();
    EXPECT_NEAR(w.controller->GetSimpleUpdatPositionShift(engine::Input::touches()).worldPos.x, -0.1f, 1e-4f);
    w.Up(0, {0.1f, 0.0f});
    w.Frame();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.update start [0] moves=0 stays=0", "R.update end [0] moves=0 stays=0",
                                                     "R.simpleUp [0] up=0 out=0"}));
}

// The finger sits at screen position (0, 0), which is inside this box. A reset that relied on the
// zero position lying off the object would report a release inside here.
TEST(TouchController, ResetAllAtTheScreenOriginStillReleasesOutside) {
    TouchWorld w;
    w.AddBox({"Corner", {-1.7778f, -1.0f}, {0.4f, 0.4f}});  // covers the bottom-left corner of the screen
    w.Frame();
    // The finger is scripted directly in screen pixels for the coming frame, so it lands on
    // exactly zero without rounding from world units.
    w.runner().script().Down(w.runner().frame() + 1, 0, {0.0f, 0.0f});
    w.Frame();
    w.TakeLog();
    w.controller->TouchesResetAll(nullptr);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"Corner.upOutside [0]", "Corner.upUniversal [0]", "R.simpleUp [0] up=0 out=1"}));
}

// Finger 0 holds Tool alone, while finger 1 at x = 1.05 is inside both Under (0.7 to 1.3) and Over
// (0.8 to 1.4). A reset ends whole fingers, so an exception helps only an object that shares its
// finger with no other.
TEST(TouchController, ResetAllSparesTheExceptedObjectUnlessAnotherHoldsItsFinger) {
    TouchWorld w;
    game::TouchObject* tool = w.AddBox({"Tool", {-1.0f, 0.0f}});
    w.AddBox({"Under", {1.0f, 0.0f}, {0.6f, 0.6f}});
    w.AddBox({"Over", {1.1f, 0.0f}, {0.6f, 0.6f}});
    w.Frame();
    w.Down(0, {-1.0f, 0.0f});
    w.Down(1, {1.05f, 0.0f});
    w.Frame();
    // Both boxes hold finger 1 and come back in watch order, so the front one is Under.
    game::TouchObject* under = w.controller->GetTouchesObjects({1}).front();
    w.TakeLog();

    w.controller->TouchesResetAll(tool);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"Under.upOutside [1]", "Under.upUniversal [1]", "Over.upOutside [1]",
                                                     "Over.upUniversal [1]", "R.simpleUp [1] up=0 out=2"}));
    EXPECT_TRUE(tool->GetTouchStruct(0, true) != nullptr) << "finger 0 is held by the excepted object only";

    // Excepting Under does not keep finger 1 on it: Over also holds that finger and is ended.
    w.controller->TouchObjectDown_Manual(under, 1, w.ToScreen({1.05f, 0.0f}));
    // The manual down named Under, but it gave finger 1 back to both overlapping boxes. That is
    // why the next reset ends three objects, Tool included, since it is no longer the exception.
    w.TakeLog();
    w.controller->TouchesResetAll(under);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"Tool.upOutside [0]", "Tool.upUniversal [0]", "Under.upOutside [1]",
                                                     "Under.upUniversal [1]", "Over.upOutside [1]", "Over.upUniversal [1]",
                                                     "R.simpleUp [0,1] up=0 out=3"}));
}

// The object left the watch list while held, so it heard nothing when the finger lifted. Watched
// again, it must not take the next finger of the same id that never touched it down.
TEST(TouchController, ObjectRemovedWhileHeldIsNotDraggedByALaterFingerWhenWatchedAgain) {
    TouchWorld w;
    game::TouchObject* car = w.AddBox({"Car", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    w.Frame();
    w.Down(1, {0.0f, 0.0f});
    w.Frame();
    w.controller->RemoveObject(car);
    // The removal has to take effect before the finger lifts; otherwise the car would still hear
    // the up and the stale hold would not arise.
    w.Frame();
    w.Up(1, {0.0f, 0.0f});
    w.Frame();
    w.controller->AddObject(car);
    w.Frame();
    // The position is compared exactly at the end, so even a tiny drag by the later finger fails
    // the test.
    const engine::Vector3 parked = car->transform()->position();
    w.TakeLog();

    w.Down(1, {1.0f, 0.5f});  // elsewhere
    w.Frame();
    w.Move(1, {1.3f, 0.6f});
    w.Frame();
    w.Up(1, {1.3f, 0.6f});
    w.Frame();
    EXPECT_EQ(car->transform()->position(), parked);
    // The old hold must be gone as well, not just without effect; a leftover finger id would make
    // the car look held.
    EXPECT_TRUE(car->GetTouchesFingerID().empty());
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.simpleDown [1] objs=0", "R.update start [1] moves=0 stays=0", "R.update end [1] moves=0 stays=0",
                                                     "R.simpleUp [1] up=0 out=0"}));
}

TEST(TouchController, FocusLossEndsHeldTouches) {
    TouchWorld w;
    w.AddBox({"A", {0.0f, 0.0f}});
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    w.TakeLog();
    // Gaining focus must leave held touches alone. Losing it acts like a reset with no exception,
    // at once and without waiting for a frame.
    engine::Lifecycle::ApplicationFocus(true);
    EXPECT_TRUE(w.TakeLog().empty());
    engine::Lifecycle::ApplicationFocus(false);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"A.upOutside [0]", "A.upUniversal [0]", "R.simpleUp [0] up=0 out=1"}));
}

TEST(TouchController, AddObjectWithTouchAttachesTheObjectUnderTheFinger) {
    TouchWorld w;
    game::TouchObject* tool = w.MakeBox({"Tool", {-1.0f, -0.5f}, {0.4f, 0.4f}, 0.0f, true});
    w.controller->AddObjectWithTouch(tool, {});
    w.Frame();
    EXPECT_TRUE(w.controller->GetTouchesObjects({0}).empty());
    {
        // The lock lives in its own block so that it is released before the controller is used
        // again below.
        std::scoped_lock lock(w.controller->WatchLock());
        EXPECT_TRUE(w.controller->list_WatchTouchObject.empty()) << "an empty touch list does not even register";
    }

    w.Down(0, {0.5f, 0.5f});  // on empty space
    w.Frame();
    w.TakeLog();
    // The tool was at (-1, -0.5), far from the finger, and is moved under it during this call. It
    // hears its down straight away, without a frame in between.
    w.controller->AddObjectWithTouch(tool, {engine::Input::GetTouch(0)});
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"Tool.down [0]"})) << "the receivers are not told";
    EXPECT_NEAR(tool->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(tool->transform()->position().y, 0.5f, 1e-4f);

    // From here on the finger holds the tool like any other: it drags it by 0.3 and then releases
    // it inside.
    w.Move(0, {0.8f, 0.5f});
    w.Frame();
    EXPECT_NEAR(tool->transform()->position().x, 0.8f, 1e-4f);
    w.Up(0, {0.8f, 0.5f});
    w.Frame();
    const auto log = w.TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "Tool.up [0]"), log.end());
}

TEST(TouchController, ManualUpEndsTheFingerOnEveryHolderAndTellsReceivers) {
    TouchWorld w;
    game::TouchObject* a = w.AddBox({"A", {0.0f, 0.0f}, {0.6f, 0.6f}});
    w.AddBox({"B", {0.1f, 0.0f}, {0.6f, 0.6f}});
    w.Frame();
    // No finger holds A yet, so there is no record to return and nothing to end.
    EXPECT_FALSE(w.controller->TouchObjectUp_Manual(a).has_value());
    w.Down(2, {0.05f, 0.0f});
    w.Frame();
    w.TakeLog();
    // The call names A, but it is finger 2 that ends, so B, which holds the same finger, is
    // released too. Both count as inside, giving up=2. The returned record is already marked as no
    // longer touching.
    const auto record = w.controller->TouchObjectUp_Manual(a);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->fingerID, 2);
    EXPECT_FALSE(record->isTouches);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.touchUp [A[2] B[2]]", "A.up [2]", "A.upUniversal [2]", "B.up [2]", "B.upUniversal [2]",
                                                     "R.simpleUp [2] up=2 out=0"}));
}

// Finger 4 never appears in the touch input here. The first manual down finds no record of it on
// the object and sends nothing.
TEST(TouchController, ManualDownNeedsAnEarlierRecordOfTheFinger) {
    TouchWorld w;
    game::TouchObject* a = w.AddBox({"A", {0.0f, 0.0f}});
    w.Frame();
    w.controller->TouchObjectDown_Manual(a, 4, w.ToScreen({0.0f, 0.0f}));
    EXPECT_TRUE(w.TakeLog().empty());
    // An ended position leaves a record of finger 4 without holding the object, which is enough
    // for the next manual down to go through with the full set of events.
    a->SetTouchPosition({0.0f, 0.0f, 0.0f}, 4, engine::TouchPhase::Ended);
    w.controller->TouchObjectDown_Manual(a, 4, w.ToScreen({0.0f, 0.0f}));
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.touchDown [A[4]]", "A.down [4]", "R.simpleDown [4] objs=1"}));
}

TEST(TouchController, WatchListRequestsKeepOneEntryPerObjectAndRemoveByTag) {
    TouchWorld w;
    game::TouchObject* a = w.MakeBox({"A", {0.0f, 0.0f}});
    game::TouchObject* p = w.MakeBox({"P", {0.5f, 0.0f}});
    game::TouchObject* u = w.MakeBox({"U", {1.0f, 0.0f}});
    p->touchObjectTag = TOUCH_OBJECT_TAG::popup;
    u->touchObjectTag = TOUCH_OBJECT_TAG::ui;
    auto* c = w.controller;
    // Waits for the queued requests, then copies the names under the lock. The lock is released on
    // return, before the test sends its next request.
    auto watched = [&] {
        c->WaitListOperations();
        std::vector<std::string> names;
        std::scoped_lock lock(c->WatchLock());
        for (const auto& r : c->list_WatchTouchObject) names.push_back(r->gameObject()->name());
        return names;
    };
    c->AddObject(a);
    c->AddObject(p);
    // A is requested twice. It keeps its first place in the list instead of gaining a second entry
    // or moving behind P.
    c->AddObject(a);
    c->AddObject(u);
    EXPECT_EQ(watched(), (std::vector<std::string>{"A", "P", "U"}));
    c->RemoveObjects(TOUCH_OBJECT_TAG::def);
    EXPECT_EQ(watched(), (std::vector<std::string>{"P", "U"}));
    c->RemoveObjects(TOUCH_OBJECT_TAG::all);  // removal does not expand "all"
    EXPECT_EQ(watched(), (std::vector<std::string>{"P", "U"}));
    // Requests take effect in the order they were made. A was removed earlier, so it comes back as
    // a new entry at the end, behind P.
    c->RemoveObject(u);
    c->AddObject(a);
    EXPECT_EQ(watched(), (std::vector<std::string>{"P", "A"}));
    c->RemoveAllObjects();
    EXPECT_TRUE(watched().empty());
}

TEST(TouchController, MovingObjectCountAndTouchedObjects) {
    TouchWorld w;
    game::TouchObject* car = w.AddBox({"Car", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    game::TouchObject* button = w.AddBox({"Button", {1.0f, 0.0f}});
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Down(1, {1.0f, 0.0f});
    w.Frame();
    // Both objects are held, but the button is not movable, so the car alone is counted.
    EXPECT_EQ(w.controller->GetMovingObjectCount(), 1);
    // The result follows the order of the ids asked for, not the watch order, and finger 7, which
    // holds nothing, is skipped.
    EXPECT_EQ(w.controller->GetTouchesObjects({1, 0, 7}), (std::vector<game::TouchObject*>{button, car}));
    // The locked car no longer counts as moving, but its finger is still down, so the touch count
    // stays at 2.
    car->SetIsLockToCheck(true);
    EXPECT_EQ(w.controller->GetMovingObjectCount(), 0);
    EXPECT_EQ(w.controller->GetTouchesCount(), 2);
}

// Finger 0 gives 0 - 0.2 = -0.2 and finger 1 gives 1.0 - 1.4 = -0.4, which average to -0.3. The
// sign is opposite to the way the fingers moved, so callers that want their direction must negate
// it.
TEST(TouchController, SimpleShiftIsPreviousMinusCurrentAveraged) {
    TouchWorld w;
    w.Down(0, {0.0f, 0.0f});
    w.Down(1, {1.0f, 0.0f});
    w.Frame();
    w.Move(0, {0.2f, 0.1f});
    w.Move(1, {1.4f, 0.1f});
    w.Frame();
    const game::PositionStruct shift = w.controller->GetSimpleUpdatPositionShift(engine::Input::touches());
    EXPECT_NEAR(shift.worldPos.x, -0.3f, 1e-4f);
    EXPECT_NEAR(shift.worldPos.y, -0.1f, 1e-4f);
    // One world unit is 360 pixels on this screen, so -0.3 units become -108 pixels. The tolerance
    // is wider because the values are larger.
    EXPECT_NEAR(shift.screenPos.x, -0.3f * 360.0f, 1e-2f);
}

TEST(TouchController, IsDestroyedWithItsSceneAndClearsInstance) {
    // The world is held by pointer so that it can be torn down inside the test. Receivers that
    // outlive the controller rely on the cleared instance to know it is gone.
    auto w = std::make_unique<TouchWorld>();
    EXPECT_EQ(game::TouchController::instance, w->controller);
    w.reset();
    EXPECT_EQ(game::TouchController::instance, nullptr);
}

}  // namespace
