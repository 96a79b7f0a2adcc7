/*
 * Drives touch objects through scripted fingers and checks hit testing, dragging, release,
 * per-finger records and the wiring of receivers and helpers. One table calls CheckContainsPos
 * directly, without stepping a frame; the drag table goes through the controller, with finger
 * positions given in main-camera world units. A scripted Down, Move or Up takes effect only when
 * the next Frame runs, so a test steps a frame between two events of the same finger. Results are
 * then read from the object's transform, its touch records or the shared log, which TakeLog also
 * empties.
 */
#include "TouchWorld.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/ITouchCameras.h"
#include "game/presentation/objectSizeGetter.h"

#include <gtest/gtest.h>

#include <limits>

using game::TouchObject;
using touch_test::BoxSpec;
using touch_test::TouchWorld;
using Reg = TouchObject::TOUCH_REGESTRATION_TYPE;

namespace {

// A sprite one world unit square, centred on its object.
engine::SpriteRenderer* AddSquareSprite(engine::GameObject* go) {
    return go->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& r) {
        // 100 pixels at 100 pixels per unit give a side of 1, and the pivot (0.5, 0.5) puts the
        // object in the middle. At the origin the sprite therefore spans -0.5 to 0.5, and the
        // touch at x = 0.3 falls inside.
        r.SetSprite(engine::Sprite::Create(nullptr, {0.0f, 0.0f, 100.0f, 100.0f}, {0.5f, 0.5f}, 100.0f));
    });
}

// Makes a part on an object of its own, so that it can be moved or deactivated apart from the
// touch object. The parents passed in this document lie at the origin, so `at` is the same in
// world and local terms.
engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetPosition(at);
    return go;
}

// One row of the hit-test table. `name` also becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores, as GoogleTest requires.
struct HitCase {
    std::string name;
    // Builds the hit-test parts on `go` (at the origin) and returns the object; the test touches (0.3, 0).
    std::function<void(TouchObject&, engine::GameObject*)> build;
    bool hit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HitCase. Without it a failing case would be shown as raw bytes, since the struct has no stream
// operator.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitTest : public ::testing::TestWithParam<HitCase> {};

// The world is needed here for its camera: ToScreen turns (0.3, 0) into pixel (748, 360), as one
// world unit is 360 pixels on a 720-pixel screen with orthographic size 1. The parts are built
// after the world's own first frame, and the check must work on them at once.
TEST_P(HitTest, ChecksTheRegisteredParts) {
    TouchWorld w;
    engine::GameObject* go = engine::GameObject::Create("Obj");
    auto* obj = go->AddComponent<TouchObject>();
    GetParam().build(*obj, go);
    EXPECT_EQ(obj->CheckContainsPos(engine::Vector3(w.ToScreen({0.3f, 0.0f}))), GetParam().hit);
}

// Every row is tested with the same point, so the geometry decides: a part one unit wide is hit
// when its centre lies within 0.5 of x = 0.3. The first row leaves touchRegType at its default
// although a sprite lies under the finger, which shows that the type, not the mere presence of a
// part, selects what is tested.
const HitCase kHitCases[] = {
    {"NoneNeverHits", [](TouchObject& t, engine::GameObject* go) { t.selfSpriteRenderer = AddSquareSprite(go); }, false},
    {"Sprite",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::spriteRenderer;
         t.selfSpriteRenderer = AddSquareSprite(go);
     },
     true},
    {"DisabledSpriteIsNotHit",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::spriteRenderer;
         t.selfSpriteRenderer = AddSquareSprite(go);
         t.selfSpriteRenderer->SetEnabled(false);
     },
     false},
    {"SpriteOnInactiveObjectIsNotHit",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::spriteRenderer;
         engine::GameObject* part = Child(go, "part", {0.0f, 0.0f});
         t.selfSpriteRenderer = AddSquareSprite(part);
         // The renderer itself stays enabled; only its object is inactive. The hit test has to
         // look at both.
         part->SetActive(false);
     },
     false},
    {"MissingSpriteIsNotHit", [](TouchObject& t, engine::GameObject*) { t.touchRegType = Reg::spriteRenderer; }, false},
    {"Collider",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::collider2D;
         t.selfCollider2D = go->AddComponent<engine::BoxCollider2D>();
     },
     true},
    {"ColliderElsewhereIsNotHit",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::collider2D;
         // Centred at x = 2, the part is 1.7 away from the touch. A test that used the touch
         // object's own position, the origin, instead of the collider's would wrongly hit.
         t.selfCollider2D = Child(go, "far", {2.0f, 0.0f})->AddComponent<engine::BoxCollider2D>();
     },
     false},
    {"DisabledColliderIsNotHit",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::collider2D;
         t.selfCollider2D = go->AddComponent<engine::BoxCollider2D>();
         t.selfCollider2D->SetEnabled(false);
     },
     false},
    {"ColliderUnderInactiveParentIsOutOfTheWorld",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::collider2D;
         engine::GameObject* holder = Child(go, "holder", {0.0f, 0.0f});
         t.selfCollider2D = Child(holder, "part", {0.0f, 0.0f})->AddComponent<engine::BoxCollider2D>();
         // The part's own active flag stays true and only its parent is switched off, so this row
         // fails if the state of the parents is ignored.
         holder->SetActive(false);
     },
     false},
    {"ListOfCollidersHitsWhenAnyMemberIs",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::list_collider2D;
         // The first collider, around x = -1, misses and the second, around x = 0.5, is hit. The
         // search must therefore go on past a miss.
         t.list_SelfCollider2D.push_back(Child(go, "a", {-1.0f, 0.0f})->AddComponent<engine::BoxCollider2D>());
         t.list_SelfCollider2D.push_back(Child(go, "b", {0.5f, 0.0f})->AddComponent<engine::BoxCollider2D>());
     },
     true},
    {"EmptyListIsNeverHit",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::list_collider2D;
         // This collider lies under the finger but belongs to the single-collider type. The list
         // type must not fall back on it when its own list is empty.
         t.selfCollider2D = go->AddComponent<engine::BoxCollider2D>();
     },
     false},
    {"ListOfSprites",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::list_spriteRenderer;
         t.list_SelfSpriteRenderer.push_back(AddSquareSprite(Child(go, "a", {2.0f, 0.0f})));
         t.list_SelfSpriteRenderer.push_back(AddSquareSprite(Child(go, "b", {0.0f, 0.0f})));
     },
     true},
    {"MeasuredSize",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::objectSize;
         engine::SpriteRenderer* sprite = AddSquareSprite(go);
         // The getter takes its extent from the sprites listed in it, here the unit square at the
         // origin, so the touch object needs no sprite or collider reference of its own.
         t.selfSizeGetter = go->AddComponent<game::objectSizeGetter>([&](game::objectSizeGetter& s) { s.list_spritesRender.push_back(sprite); });
     },
     true},
    {"DisabledSizeGetterIsNotHit",
     [](TouchObject& t, engine::GameObject* go) {
         t.touchRegType = Reg::list_objectSize;
         engine::SpriteRenderer* sprite = AddSquareSprite(go);
         auto* size = go->AddComponent<game::objectSizeGetter>([&](game::objectSizeGetter& s) { s.list_spritesRender.push_back(sprite); });
         // The listed sprite is still enabled and under the finger, so the miss can only come from
         // the disabled getter.
         size->SetEnabled(false);
         t.list_SelfSizeGetter.push_back(size);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Touch, HitTest, ::testing::ValuesIn(kHitCases), [](const auto& info) { return info.param.name; });

// One combination of coordinate type and release rule, with the position the object must have once
// the finger is up.
struct DragCase {
    TouchObject::COORDINATE_USING_TYPE coords;
    TouchObject::ENDED_EVENT_TYPE ended;
    engine::Vector3 expectedAfterRelease;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << "coords " << static_cast<int>(c.coords) << " ended " << static_cast<int>(c.ended);
}

class DragTest : public ::testing::TestWithParam<DragCase> {};

// Picked up at (0, 0, 3), dragged by (1, 0.5) in two moves and released there.
TEST_P(DragTest, FollowsTheFingerAndLandsByItsReleaseRule) {
    TouchWorld w;
    // The start depth 3 differs both from 0 and from the drag depth -50, so a release that
    // restores z can be told from one that leaves or zeroes it.
    TouchObject* car = w.AddBox({"Car", {0.0f, 0.0f}, {0.4f, 0.4f}, 3.0f, true});
    car->moveCoordUsing = GetParam().coords;
    car->endedEventType = GetParam().ended;
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_FLOAT_EQ(car->transform()->position().z, -50.0f) << "taken to its drag depth";
    // Finger positions are absolute, not steps: (0.5, 0.25) and then (1.0, 0.5) make two equal
    // steps. Applying the whole distance from the start on each move would add up to (1.5, 0.75)
    // instead of (1, 0.5).
    w.Move(0, {0.5f, 0.25f});
    w.Frame();
    w.Move(0, {1.0f, 0.5f});
    w.Frame();
    const engine::Vector3 dragged = car->transform()->position();
    EXPECT_NEAR(dragged.x, 1.0f, 1e-3f);
    EXPECT_NEAR(dragged.y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(dragged.z, -50.0f);
    w.Up(0, {1.0f, 0.5f});
    w.Frame();
    const engine::Vector3 released = car->transform()->position();
    EXPECT_NEAR(released.x, GetParam().expectedAfterRelease.x, 1e-3f);
    EXPECT_NEAR(released.y, GetParam().expectedAfterRelease.y, 1e-3f);
    EXPECT_FLOAT_EQ(released.z, GetParam().expectedAfterRelease.z);
}

using Coord = TouchObject::COORDINATE_USING_TYPE;
using Ended = TouchObject::ENDED_EVENT_TYPE;
// The coordinate type must not change the outcome, so the same three results repeat for each.
// `none` leaves the object where it was dragged, at z = -50; `start_pos` puts it back at (0, 0,
// 3); `start_z_order` keeps the dragged x and y but restores z = 3.
INSTANTIATE_TEST_SUITE_P(Touch, DragTest,
                         ::testing::Values(DragCase{Coord::worldPoint, Ended::none, {1.0f, 0.5f, -50.0f}},
                                           DragCase{Coord::worldPoint, Ended::start_pos, {0.0f, 0.0f, 3.0f}},
                                           DragCase{Coord::worldPoint, Ended::start_z_order, {1.0f, 0.5f, 3.0f}},
                                           DragCase{Coord::viewportPoint, Ended::none, {1.0f, 0.5f, -50.0f}},
                                           DragCase{Coord::viewportPoint, Ended::start_pos, {0.0f, 0.0f, 3.0f}},
                                           DragCase{Coord::viewportPoint, Ended::start_z_order, {1.0f, 0.5f, 3.0f}},
                                           DragCase{Coord::screenPoint, Ended::none, {1.0f, 0.5f, -50.0f}},
                                           DragCase{Coord::screenPoint, Ended::start_pos, {0.0f, 0.0f, 3.0f}},
                                           DragCase{Coord::screenPoint, Ended::start_z_order, {1.0f, 0.5f, 3.0f}}));

// An interface camera twice the size of the main one: the same finger step is twice as far in its world.
class GuiCameras : public engine::Component, public game::ITouchCameras {
public:
    engine::Camera* main = nullptr;
    engine::Camera* gui = nullptr;
    engine::Camera* GetTouchMainCamera() override { return main; }
    engine::Camera* GetTouchGuiCamera() override { return gui; }
};

TEST(TouchObject, InterfaceObjectsUseTheInterfaceCamera) {
    TouchWorld w;
    auto* guiCam = engine::GameObject::Create("GUI Camera")->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(2.0f); });
    auto* cameras = engine::GameObject::Create("cameras")->AddComponent<GuiCameras>([&](GuiCameras& g) {
        g.main = w.camera;
        g.gui = guiCam;
    });
    // `current` is static and so outlives this world. It is set only once both cameras are filled
    // in, and cleared at the end of the test so that later tests do not get the cameras of a scene
    // that is gone.
    game::ITouchCameras::current = cameras;
    // MakeBox rather than AddBox, because the camera type has to be set before the controller is
    // asked to watch the panel.
    TouchObject* panel = w.MakeBox({"Panel", {1.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    panel->cameraUsingType = TouchObject::CAMERA_USING_TYPE::UI;
    w.controller->AddObject(panel);
    w.Frame();
    w.Down(0, {0.5f, 0.0f});  // main-camera world 0.5 is interface world 1.0
    w.Frame();
    w.Move(0, {0.75f, 0.0f});
    w.Frame();
    // The finger goes from pixel 820 to 910. With 180 pixels per unit in the interface camera that
    // is a step of 0.5, so the panel moves from 1.0 to 1.5; through the main camera the step would
    // be only 0.25.
    EXPECT_NEAR(panel->transform()->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(w.controller->GetSimpleTouchStruct(0)->curPositionStruct.worldPos.x, 1.5f, 1e-3f) << "GUI records use the GUI camera";
    EXPECT_NEAR(w.controller->list_SimpleTouchStructMAIN.front().curPositionStruct.worldPos.x, 0.75f, 1e-3f);
    game::ITouchCameras::current = nullptr;
}

// Finger 0 steps by 0.4 and finger 1 rests with a step of 0, so the average is (0.4 + 0) / 2 =
// 0.2. A resting finger counts in the average.
TEST(TouchObject, TwoFingersDragByTheAverageOfTheirSteps) {
    TouchWorld w;
    TouchObject* map = w.AddBox({"Map", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, true});
    w.Frame();
    w.Down(0, {-0.2f, 0.0f});
    w.Down(1, {0.2f, 0.0f});
    w.Frame();
    w.Move(0, {0.2f, 0.0f});
    w.Frame();
    EXPECT_NEAR(map->transform()->position().x, 0.2f, 1e-3f);
}

// The same finger touches twice at different points. There must still be one record, holding the
// second touch-down point, -0.1, and marked as no longer touching.
TEST(TouchObject, RecordOfAFingerIsReused) {
    TouchWorld w;
    TouchObject* a = w.AddBox({"A", {0.0f, 0.0f}});
    w.Frame();
    for (float x : {0.1f, -0.1f}) {
        w.Down(5, {x, 0.0f});
        w.Frame();
        w.Up(5, {x, 0.0f});
        w.Frame();
    }
    ASSERT_EQ(a->list_TouchStruct.size(), 1u);
    EXPECT_NEAR(a->list_TouchStruct.front().touchDownPositionStruct.worldPos.x, -0.1f, 1e-4f);
    EXPECT_FALSE(a->list_TouchStruct.front().isTouches);
}

// The manual release acts within the call, with no frame in between. The first call comes with no
// finger down and still reports an empty list; the second reports both fingers and forgets them.
TEST(TouchObject, ManualReleaseCallsUpOutsideEvenWithNoFinger) {
    TouchWorld w;
    TouchObject* a = w.AddBox({"A", {0.0f, 0.0f}});
    a->SetTouchUpOutsideManual();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"A.upOutside []"}));
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Down(1, {0.1f, 0.0f});
    w.Frame(2);
    w.TakeLog();
    a->SetTouchUpOutsideManual();
    EXPECT_TRUE(a->GetTouchesFingerID().empty());
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"A.upOutside [0,1]"})) << "no up-universal, and the receivers are not told";
}

TEST(TouchObject, LockToCheckEndsEveryFingerSilently) {
    TouchWorld w;
    TouchObject* a = w.AddBox({"A", {0.0f, 0.0f}});
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    w.TakeLog();
    // The argument is false, that is, no lock is asked for, and the finger is dropped all the
    // same. When it really lifts later, the controller reports the up with no object counted,
    // hence up=0 and out=0.
    a->SetIsLockToCheck(false);
    EXPECT_TRUE(a->GetTouchesFingerID().empty()) << "any write ends the fingers";
    w.Up(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.simpleUp [0] up=0 out=0"}));
}

TEST(TouchObject, StartDistanceIsFromTheTouchDownPoint) {
    TouchWorld w;
    TouchObject* a = w.AddBox({"A", {0.0f, 0.0f}, {1.0f, 1.0f}});
    w.Frame();
    // A finger that has not touched the object gives the largest float instead of zero, which
    // would read as a touch at the very centre. The touch at (0.3, 0.4) then gives sqrt(0.09 +
    // 0.16) = 0.5.
    EXPECT_EQ(a->GetStartTouchDistance(0), std::numeric_limits<float>::max());
    w.Down(0, {0.3f, 0.4f});
    w.Frame();
    EXPECT_NEAR(a->GetStartTouchDistance(0), 0.5f, 1e-4f);
}

TEST(TouchObject, InitFillsOnlyEmptyReceiversAndWiresTheHelpers) {
    TouchWorld w;
    TouchObject* a = w.MakeBox({"A", {0.0f, 0.0f}});
    auto* other = engine::GameObject::Create("other")->AddComponent<touch_test::RecordingObjectReceiver>();
    // Set before Init to a receiver on another object, so that an Init which overwrote filled
    // fields would be noticed.
    a->eventReceiverUp = other;
    a->script_Lifter = a->gameObject()->AddComponent<game::TouchObject_Lifter>();
    a->script_Swipe = a->gameObject()->AddComponent<game::TouchObject_Swipe>();
    a->Init();
    EXPECT_EQ(a->eventReceiverUp.get(), other);
    // The field holds an interface pointer, so the cross-cast to Component is needed before the
    // two addresses can be compared.
    EXPECT_EQ(dynamic_cast<engine::Component*>(a->eventReceiverDown.get()), a->gameObject()->GetComponent<touch_test::RecordingObjectReceiver>());
    EXPECT_FALSE(a->eventReceiverSwipe) << "no component of the receiver object swipes";
    EXPECT_TRUE(static_cast<bool>(a->script_Lifter->OnLifter_PositionUpdate));
    EXPECT_TRUE(static_cast<bool>(a->script_Swipe->OnSwipe_Swipe));
}

// Helpers on another scene object can outlive the touch object that wired them; their callbacks
// then reach nothing (a callback holding the object itself would use freed memory).
TEST(TouchObject, HelpersThatOutliveTheObjectCallNothing) {
    TouchWorld w;
    TouchObject* a = w.MakeBox({"A", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    engine::GameObject* helpers = engine::GameObject::Create("helpers");
    engine::GameObject* picture = engine::GameObject::Create("picture", helpers->transform());
    auto* lifter = helpers->AddComponent<game::TouchObject_Lifter>([&](game::TouchObject_Lifter& l) { l.transformContainer = picture->transform(); });
    auto* swipe = helpers->AddComponent<game::TouchObject_Swipe>();
    a->script_Lifter = lifter;
    a->script_Swipe = swipe;
    a->Init();
    // Clearing the callback that Init set makes sure that the next check sees the one set by the
    // touch-down.
    lifter->OnLifter_PositionUpdate = nullptr;
    a->OnTouch_EventDown({});  // a movable object wires its lifter again when taken
    ASSERT_TRUE(static_cast<bool>(lifter->OnLifter_PositionUpdate));
    engine::Object::Destroy(a->gameObject());
    // Destroy takes effect at the end of a frame, so the object is gone only after this step. The
    // helpers sit on another object and survive it.
    w.Frame();

    // The callbacks run now with their target gone. The lifter must still move its picture and the
    // swipe must still finish, which shows that their own work does not depend on a listener.
    lifter->OnLocalMove_Update({0.2f, 0.1f});
    game::PositionStruct start;
    game::PositionStruct end;
    end.worldPos = {0.5f, 0.0f, 0.0f};
    swipe->OnTouch_Down(start);
    swipe->OnTouch_Update(end);
    EXPECT_NEAR(picture->transform()->localPosition().x, 0.2f, 1e-5f);
    EXPECT_FALSE(swipe->isTouchDown) << "the swipe was recognised and reported to no one";
}

TEST(TouchObject, DragFeedsItsVelocityAndTakingItClearsIt) {
    TouchWorld w;
    TouchObject* car = w.MakeBox({"Car", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    car->script_Velocity = car->gameObject()->AddComponent<game::TouchObject_Velocity>();
    car->script_Velocity->isResetWhenStop = false;  // so only taking the car can drop the stale sample
    car->script_Velocity->AddShift({5.0f, 0.0f, 0.0f});  // stale samples from before
    w.controller->AddObject(car);
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    // Exactly zero: the stale shift of 5 was dropped when the car was taken, and no move has come
    // yet.
    EXPECT_EQ(car->GetShiftVelocity(), 0.0f);
    for (int i = 1; i <= 3; ++i) {
        w.Move(0, {0.1f * static_cast<float>(i), 0.0f});
        w.Frame();
    }
    // Each frame moves the car 0.1 and lasts 1/60 second, so the velocity is 0.1 * 60 = 6 units
    // per second.
    EXPECT_NEAR(car->GetShiftVelocity(), 0.1f * 60.0f, 0.05f);
}

}  // namespace
