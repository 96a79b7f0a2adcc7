/*
 * Checks 2D collision from three sides: single shapes against world queries, rays and points over
 * several colliders, and trigger callbacks over time. The shape cases run through one
 * parameterised test that asks the collider and the world about the same points. The query tests
 * change transforms and ask again without stepping, so they depend on queries seeing the current
 * state. The trigger tests do step: each object writes what it receives into one log held by the
 * fixture, and the tests empty that log between stages so that each stage is judged by its own
 * callbacks.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One row of the shape table. The points and the bounds are in world coordinates, with the
// object's position already added, and bounds is given as centre and then half sizes.
struct ShapeCase {
    std::string name;
    std::function<Collider2D*(GameObject*)> build;  // on an object at (1, 1), unscaled and unrotated unless the case says
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
    Bounds bounds;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, ContainsAndBoundsFollowTheTransform) {
    HeadlessRunner runner;
    GameObject* go = GameObject::Create("shape");
    // The z of 2 plays no part in the 2D shape; it is there so the bounds check below can see that
    // the centre takes its depth from the object.
    go->transform()->SetPosition({1.0f, 1.0f, 2.0f});
    Collider2D* collider = GetParam().build(go);
    for (Vector2 p : GetParam().inside) {
        EXPECT_TRUE(collider->OverlapPoint(p)) << p.x << "," << p.y;
        // No step has run since the collider was added, so the world query must pick up the new
        // shape by itself.
        const auto hits = Physics2D::OverlapPointAll(p);
        EXPECT_NE(std::find(hits.begin(), hits.end(), collider), hits.end()) << "the world agrees at " << p.x << "," << p.y;
    }
    for (Vector2 p : GetParam().outside) {
        EXPECT_FALSE(collider->OverlapPoint(p)) << p.x << "," << p.y;
        // Expecting an empty list, and not just the absence of this collider, works because the
        // shape is the sole collider in the test.
        EXPECT_TRUE(Physics2D::OverlapPointAll(p).empty()) << p.x << "," << p.y;
    }
    const Bounds b = collider->bounds();
    EXPECT_NEAR(b.center.x, GetParam().bounds.center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, GetParam().bounds.center.y, 1e-4f);
    EXPECT_FLOAT_EQ(b.center.z, 2.0f);
    EXPECT_NEAR(b.extents.x, GetParam().bounds.extents.x, 1e-4f);
    EXPECT_NEAR(b.extents.y, GetParam().bounds.extents.y, 1e-4f);
}

// Counter-clockwise L. Placed at (1, 1) it spans 1 to 3 on both axes with its notch from 2 to 3,
// so the outside point (2.5, 2.5) lies within the bounds but not in the shape.
const std::vector<Vector2> kLShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

const ShapeCase kShapeCases[] = {
    {"BoxWithOffset",
     [](GameObject* go) {
         // The offset moves the centre to x = 1 + 0.5 = 1.5, so a box of 2 by 1 covers x 0.5 to
         // 2.5 and y 0.5 to 1.5; the points sit 0.1 to either side of those edges.
         return go->AddComponent<BoxCollider2D>([](BoxCollider2D& b) {
             b.SetSize({2.0f, 1.0f});
             b.SetOffset({0.5f, 0.0f});
         });
     },
     {{2.4f, 1.4f}, {0.6f, 0.6f}},
     {{2.6f, 1.0f}, {1.0f, 1.6f}},
     {{1.5f, 1.0f, 2.0f}, {1.0f, 0.5f, 0.0f}}},
    {"MirroredScaledRotatedBox",
     [](GameObject* go) {
         // Scaling makes the unit box 2 wide and 1 high, and the quarter turn swaps that to x 0.5
         // to 1.5 and y 0 to 2. Without the turn (1.9, 1.0) would be inside. The negative scale
         // must not leave negative extents.
         go->transform()->SetLocalScale({2.0f, -1.0f, 1.0f});
         go->transform()->SetRotationZ(90.0f);
         return go->AddComponent<BoxCollider2D>();
     },
     {{1.0f, 1.9f}, {1.4f, 0.2f}},
     {{1.9f, 1.0f}, {1.0f, 2.1f}},
     {{1.0f, 1.0f, 2.0f}, {0.5f, 1.0f, 0.0f}}},
    {"CircleTakesTheLargerScale",
     [](GameObject* go) {
         // A circle stays a circle under uneven scale: radius 0.5 times 3 gives 1.5 in every
         // direction. The point (2.1, 2.1) is about 1.56 from the centre, so it is outside
         // although the bounds contain it.
         go->transform()->SetLocalScale({1.0f, 3.0f, 1.0f});
         return go->AddComponent<CircleCollider2D>();
     },
     {{2.4f, 1.0f}, {1.0f, -0.4f}},
     {{2.1f, 2.1f}, {2.6f, 1.0f}},
     {{1.0f, 1.0f, 2.0f}, {1.5f, 1.5f, 0.0f}}},
    {"ConcavePolygon",
     [](GameObject* go) { return go->AddComponent<PolygonCollider2D>([](PolygonCollider2D& p) { p.SetPoints(kLShape); }); },
     {{1.5f, 1.5f}, {2.5f, 1.5f}, {1.5f, 2.5f}},
     {{2.5f, 2.5f}, {0.9f, 1.0f}, {3.1f, 1.5f}},
     {{2.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f}}},
    {"ClockwisePolygon",
     [](GameObject* go) {
         // The same outline walked backwards must give the same shape, so callers need not care
         // about winding.
         return go->AddComponent<PolygonCollider2D>([](PolygonCollider2D& p) { p.SetPoints({kLShape.rbegin(), kLShape.rend()}); });
     },
     {{1.5f, 1.5f}, {2.5f, 1.5f}},
     {{2.5f, 2.5f}},
     {{2.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f}}},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Physics, ShapeTest, ::testing::ValuesIn(kShapeCases), [](const auto& info) { return info.param.name; });

// The z of the position matters to callers that check the order of point query results.
BoxCollider2D* BoxAt(const char* name, Vector3 at, Vector2 size = {1.0f, 1.0f}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<BoxCollider2D>([&](BoxCollider2D& b) { b.SetSize(size); });
}

TEST(Physics2D, PointQueryFindsEnabledCollidersWhereTheyAreNowNearestFirst) {
    HeadlessRunner runner;
    BoxCollider2D* back = BoxAt("back", {0.0f, 0.0f, 5.0f});
    BoxCollider2D* front = BoxAt("front", {0.2f, 0.0f, -3.0f});
    BoxCollider2D* off = BoxAt("off", {0.0f, 0.0f, 0.0f});
    // Disabling the collider and deactivating its object are separate ways out of the world; both
    // boxes cover the queried point, yet neither is found or counted.
    off->SetEnabled(false);
    BoxCollider2D* hidden = BoxAt("hidden", {0.0f, 0.0f, 0.0f});
    hidden->gameObject()->SetActive(false);
    // Smaller z comes first: front at -3 before back at 5, although back was created earlier.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.0f}), (std::vector<Collider2D*>{front, back}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.0f}), front);
    EXPECT_EQ(Physics2D::colliderCount(), 2);

    front->transform()->SetPosition({3.0f, 0.0f, -3.0f});  // no step in between
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.0f}), std::vector<Collider2D*>{back});
    off->SetEnabled(true);
    // The two are back and the re-enabled box; front has moved away and hidden is still inactive.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.0f}).size(), 2u);
}

TEST(Physics2D, RaysHitInOrderAndAgreeWithTheSingleColliderTest) {
    HeadlessRunner runner;
    BoxCollider2D* start = BoxAt("start", {-5.0f, 0.0f});
    BoxCollider2D* near = BoxAt("near", {-1.0f, 0.0f});
    BoxCollider2D* far = BoxAt("far", {2.0f, 0.3f});
    GameObject* round = GameObject::Create("round");
    round->transform()->SetPosition({0.5f, 2.0f});
    Collider2D* circle = round->AddComponent<CircleCollider2D>();
    // The ray begins at the centre of start, and a collider around the origin counts as the first
    // hit. The far box is raised by 0.3 but still reaches down to y = -0.2, so the ray crosses it.
    EXPECT_EQ(Physics2D::RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}), (std::vector<Collider2D*>{start, near, far}));
    // Five units take the ray from x = -5 to 0: past the near box's edge at -1.5, short of the far
    // box's edge at 1.5.
    EXPECT_EQ(Physics2D::RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}, 5.0f), (std::vector<Collider2D*>{start, near}));
    EXPECT_EQ(Physics2D::RaycastAll({-1.0f, 0.0f}, {0.0f, 0.0f}), std::vector<Collider2D*>{near}) << "no direction: a point";

    const std::vector<Collider2D*> all = {start, near, far, circle};
    // A mix of hits, misses and zero directions. The second ray is a close one: it passes about
    // 0.49 from the centre of the circle, whose radius is 0.5.
    const std::vector<std::pair<Vector2, Vector2>> rays = {
        {{-5.0f, 0.0f}, {1.0f, 0.0f}}, {{0.0f, -3.0f}, {0.2f, 1.0f}}, {{3.0f, 3.0f}, {-1.0f, -1.0f}}, {{0.5f, 2.0f}, {0.0f, 0.0f}},
        {{9.0f, 9.0f}, {0.0f, 0.0f}},  {{-1.0f, 5.0f}, {0.0f, -1.0f}}, {{2.0f, 0.3f}, {0.0f, 1.0f}}};
    for (const auto& [origin, direction] : rays) {
        const auto hits = Physics2D::RaycastAll(origin, direction);
        // Comparing both answers for each collider checks the misses as well as the hits.
        for (Collider2D* c : all)
            EXPECT_EQ(c->IsHitByRay(origin, direction), std::find(hits.begin(), hits.end(), c) != hits.end())
                << c->gameObject()->name() << " from " << origin.x << "," << origin.y;
    }
}

TEST(Physics2D, OutlineWithoutAreaCollidesWithNothing) {
    HeadlessRunner runner;
    // Has to exist before the component is added, because the first warning is counted from that
    // outline.
    testing_support::LogCapture logs;
    GameObject* go = GameObject::Create("flat");
    auto* line = go->AddComponent<PolygonCollider2D>([](PolygonCollider2D& p) { p.SetPoints({{0, 0}, {1, 0}, {2, 0}}); });
    EXPECT_FALSE(line->OverlapPoint({1.0f, 0.0f}));
    EXPECT_EQ(logs.CountContaining("no area"), 1);
    line->SetPoints({{0, 0}, {1, 0}});
    // The count is a running total, so 2 means the new two-point outline was reported once more.
    EXPECT_EQ(logs.CountContaining("no area"), 2);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.5f, 0.0f}).empty());
    runner.Step(2);  // the world steps with a body that has no fixtures
}

// Writes the trigger callbacks its object receives.
class TriggerLog : public Component {
public:
    // Not owned, and used without a null check, so it must be set before the first callback
    // arrives.
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider2D*)> onEnter;
    void OnTriggerEnter2D(Collider2D* other) override {
        // Written before the handler runs, so the entry is there whatever the handler does to the
        // other collider.
        Write("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Write("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Write("exit", other); }

private:
    // The receiver comes first: "zone enter car" is the callback that zone got about car.
    void Write(const char* what, Collider2D* other) { log->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name()); }
};

// One fixed step per frame.
class TriggerTest : public ::testing::Test {
protected:
    // The frame length equals the fixed time step, so the tests can count callbacks per Step. With
    // frames of 1/60 s some would pass without a physics step.
    HeadlessRunner runner{320, 240, 0.02};
    std::vector<std::string> log;

    // The position is in world space even under a parent: car at 5 below a carrier at 5 sits right
    // on the carrier.
    BoxCollider2D* Box(const char* name, Vector2 at, bool trigger, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        go->AddComponent<TriggerLog>([&](TriggerLog& t) { t.log = &log; });
        return go->AddComponent<BoxCollider2D>([&](BoxCollider2D& b) { b.SetIsTrigger(trigger); });
    }
    // Returns the entries so far and leaves the log empty for the next stage.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(TriggerTest, EnterStayExitReachBothObjectsWhateverMovesThem) {
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    BoxCollider2D* zone = Box("zone", {0.0f, 0.0f}, true);
    GameObject* carrier = GameObject::Create("carrier");
    carrier->transform()->SetPosition({5.0f, 0.0f});
    Box("car", {5.0f, 0.0f}, false, carrier->transform());
    runner.Step(2);
    EXPECT_TRUE(Take().empty());

    carrier->transform()->SetPosition({0.5f, 0.0f});  // moved by its parent's transform, no rigid body
    runner.Step();
    std::vector<std::string> entered = Take();
    // Sorted because the test does not fix which of the two objects hears first. The exact
    // comparison also shows that the entering step brings no stay.
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string>{"car enter zone", "zone enter car"}));
    runner.Step(3);
    // Reads the log in place, since both counts need the same entries; the Take after them throws
    // these away.
    EXPECT_EQ(std::count(log.begin(), log.end(), "zone stay car"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "car stay zone"), 3);
    Take();

    carrier->transform()->SetPosition({-5.0f, 0.0f});
    runner.Step();
    std::vector<std::string> left = Take();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"car exit zone", "zone exit car"}));
    runner.Step(2);
    EXPECT_TRUE(Take().empty());
    (void)zone;
}

TEST_F(TriggerTest, SolidCollidersOverlappingAreNoTrigger) {
    Box("a", {0.0f, 0.0f}, false);
    Box("b", {0.3f, 0.0f}, false);
    runner.Step(3);
    EXPECT_TRUE(Take().empty());
}

// The world pairs only colliders with a trigger among them, so a collider turned into a trigger while
// it overlaps another must still be seen entering, and turned back, leaving.
TEST_F(TriggerTest, BecomingATriggerWhileOverlappingEntersAndCeasingLeaves) {
    BoxCollider2D* a = Box("a", {0.0f, 0.0f}, false);
    Box("b", {0.3f, 0.0f}, false);
    runner.Step(2);
    EXPECT_TRUE(Take().empty());
    // One trigger in the pair is enough, and the solid partner is told as well.
    a->SetIsTrigger(true);
    runner.Step();
    std::vector<std::string> entered = Take();
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string>{"a enter b", "b enter a"}));
    a->SetIsTrigger(false);
    runner.Step();
    std::vector<std::string> left = Take();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a exit b", "b exit a"}));
}

// A breathing button rescales every step: its fixtures take the new size in place.
TEST_F(TriggerTest, ATriggerThatGrowsEveryStepReachesWhatItGrowsOver) {
    BoxCollider2D* zone = Box("zone", {0.0f, 0.0f}, true);
    Box("far", {3.0f, 0.0f}, false);
    for (int i = 0; i < 3; ++i) {
        // The half width goes 0.5, 0.55, 0.6, far short of the other box's edge at 2.5, so these
        // steps must stay silent.
        zone->transform()->SetLocalScale({1.0f + 0.1f * static_cast<float>(i), 1.0f, 1.0f});
        runner.Step();
    }
    EXPECT_TRUE(Take().empty());
    zone->transform()->SetLocalScale({6.0f, 1.0f, 1.0f});  // half width 3 reaches over the far box's edge at 2.5
    runner.Step();
    EXPECT_EQ(Take().size(), 2u);
    // The point is inside the zone's new half width of 3 but left of the far box, so finding the
    // zone proves that its shape grew.
    const auto hits = Physics2D::OverlapPointAll({2.0f, 0.0f});
    EXPECT_EQ(hits, std::vector<Collider2D*>{zone});
}

TEST_F(TriggerTest, DisablingACollidersEndsItsOverlapsAndEnablingStartsThemAgain) {
    Box("zone", {0.0f, 0.0f}, true);
    BoxCollider2D* car = Box("car", {0.3f, 0.0f}, false);
    runner.Step();
    Take();
    car->SetEnabled(false);
    // The exit is delivered by the next step, and the object whose collider was disabled hears it
    // too.
    runner.Step();
    std::vector<std::string> left = Take();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"car exit zone", "zone exit car"}));
    car->SetEnabled(true);
    runner.Step();
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TriggerTest, DestroyedPartnerGetsNoCallbackAndLeavesNothingDangling) {
    Box("zone", {0.0f, 0.0f}, true);
    BoxCollider2D* car = Box("car", {0.3f, 0.0f}, false);
    runner.Step();
    Take();
    Object::Destroy(car->gameObject());
    runner.Step();  // still there until the end of this frame
    // One callback for each object in the step that still has both; the empty log afterwards shows
    // that no exit follows the destruction.
    EXPECT_EQ(Take().size(), 2u);
    runner.Step(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics2D::colliderCount(), 1);
}

TEST_F(TriggerTest, CallbackThatDisablesTheOtherColliderIsSafe) {
    BoxCollider2D* zone = Box("zone", {0.0f, 0.0f}, true);
    BoxCollider2D* car = Box("car", {0.3f, 0.0f}, false);
    // Takes the other collider out of the world from inside the enter callback, while the step's
    // callbacks are being delivered.
    zone->gameObject()->GetComponent<TriggerLog>()->onEnter = [](Collider2D* other) { other->SetEnabled(false); };
    runner.Step();
    runner.Step();
    std::vector<std::string> all = Take();
    // Entries of both steps are searched together, so the test asks that the exit arrives and not
    // in which of them.
    EXPECT_NE(std::find(all.begin(), all.end(), "zone exit car"), all.end());
    EXPECT_FALSE(car->IsInWorld());
}

}  // namespace
