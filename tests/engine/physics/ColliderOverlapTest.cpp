#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// An L of two unit squares' width: its notch at the top right, (1..2, 1..2), is outside it.
const std::vector<Vector2> kLShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

struct OverlapCase {
    std::string name;
    std::function<Collider2D*(GameObject*)> first;   // on an object at the origin
    std::function<Collider2D*(GameObject*)> second;  // on an object at `at`
    Vector3 at;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

Collider2D* UnitBox(GameObject* go) { return go->AddComponent<BoxCollider2D>(); }
Collider2D* LShape(GameObject* go) {
    return go->AddComponent<PolygonCollider2D>([](PolygonCollider2D& p) { p.SetPoints(kLShape); });
}
Collider2D* SmallSquare(GameObject* go) {
    return go->AddComponent<PolygonCollider2D>([](PolygonCollider2D& p) { p.SetPoints({{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}}); });
}

class ColliderOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ColliderOverlapTest, AnswersForTheShapesWhereTheyAreNow) {
    HeadlessRunner runner;
    GameObject* a = GameObject::Create("a");
    Collider2D* first = GetParam().first(a);
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition(GetParam().at);
    Collider2D* second = GetParam().second(b);
    EXPECT_EQ(first->Overlaps(*second), GetParam().overlaps);
    EXPECT_EQ(second->Overlaps(*first), GetParam().overlaps) << "the test is symmetric";
}

const OverlapCase kOverlapCases[] = {
    {"CrossingBoxes", UnitBox, UnitBox, {0.6f, 0.3f, 0.0f}, true},
    {"BoxesSharingAnEdge", UnitBox, UnitBox, {1.0f, 0.0f, 0.0f}, true},
    // Box2D's own overlap test counts its 0.01 polygon skin on each side: these would overlap there.
    {"BoxesAHairApart", UnitBox, UnitBox, {1.005f, 0.0f, 0.0f}, false},
    {"BoxesApart", UnitBox, UnitBox, {1.5f, 0.0f, 0.0f}, false},
    // The square's box lies within the L's bounds, but in its notch.
    {"SquareInTheNotchOfAnL", LShape, SmallSquare, {1.5f, 1.5f, 0.0f}, false},
    {"SquareInTheArmOfAnL", LShape, SmallSquare, {1.5f, 0.5f, 0.0f}, true},
    {"BoxTurnedIntoAnother",
     UnitBox,
     [](GameObject* go) {
         go->transform()->SetRotationZ(45.0f);
         return UnitBox(go);
     },
     {1.15f, 0.0f, 0.0f}, true},
    {"BoxTurnedAwayFromAnother",
     UnitBox,
     [](GameObject* go) {
         go->transform()->SetRotationZ(45.0f);
         return UnitBox(go);
     },
     {1.25f, 0.0f, 0.0f}, false},
    // The circle's bounds reach the box's corner region; the circle itself does not.
    {"CircleNearACorner", UnitBox, [](GameObject* go) { return go->AddComponent<CircleCollider2D>(); }, {0.9f, 0.9f, 0.0f}, false},
    {"CircleOverAnEdge", UnitBox, [](GameObject* go) { return go->AddComponent<CircleCollider2D>(); }, {0.95f, 0.0f, 0.0f}, true},
    {"ScaledPolygonReachesFurther",
     SmallSquare,
     [](GameObject* go) {
         go->transform()->SetLocalScale({3.0f, 1.0f, 1.0f});
         return SmallSquare(go);
     },
     {1.5f, 0.0f, 0.0f}, true},
    {"OutlineWithoutArea",
     UnitBox,
     [](GameObject* go) { return go->AddComponent<PolygonCollider2D>([](PolygonCollider2D& p) { p.SetPoints({{-1, 0}, {0, 0}, {1, 0}}); }); },
     {0.0f, 0.0f, 0.0f}, false},
};

INSTANTIATE_TEST_SUITE_P(Physics, ColliderOverlapTest, ::testing::ValuesIn(kOverlapCases), [](const auto& info) { return info.param.name; });

// Placement code moves an object and asks at once, before the world has stepped.
TEST(ColliderOverlap, FollowsTheTransformWithoutAStep) {
    HeadlessRunner runner;
    GameObject* a = GameObject::Create("a");
    Collider2D* first = SmallSquare(a);
    GameObject* b = GameObject::Create("b");
    Collider2D* second = SmallSquare(b);
    EXPECT_TRUE(first->Overlaps(*second));
    b->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(first->Overlaps(*second));
    b->transform()->SetLocalScale({5.0f, 1.0f, 1.0f});
    EXPECT_TRUE(first->Overlaps(*second));
}

}  // namespace
