/*
 * Checks the arithmetic of the Transform hierarchy: how local position, rotation and scale combine
 * into world values, how world values are turned back into local ones, and what changes when a
 * transform gets a new parent. The tests build small trees of GameObjects in the active scene and
 * compare the results with values worked out by hand.
 */
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares with a tolerance, since sines and cosines of the rotation leave small rounding errors.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    void TearDown() override { EngineContext::Reset(); }
};

TEST_F(TransformTest, ChildWorldPositionFollowsParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->transform()->SetLocalPosition({1, 2, 3});
    parent->transform()->SetLocalRotationZ(90);
    parent->transform()->SetLocalScale({2, 3, 1});
    child->transform()->SetLocalPosition({1, 1, 1});

    // Scaled (2, 3), turned a quarter left (-3, 2), moved by (1, 2, 3).
    ExpectNear(child->transform()->position(), {-2, 4, 4});
    EXPECT_FLOAT_EQ(child->transform()->rotationZ(), 90);
    ExpectNear(child->transform()->lossyScale(), {2, 3, 1});
    // A direction takes only the rotation: (0, 1) turned a quarter left is (-1, 0), and it keeps
    // length 1 despite the scale of 3.
    ExpectNear(child->transform()->up(), {-1, 0, 0});
}

TEST_F(TransformTest, SettingWorldPositionRoundTripsThroughTheHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->transform()->SetLocalPosition({-3, 1, 0});
    parent->transform()->SetLocalRotationZ(30);
    // Uneven and mirrored on purpose: the inverse has to undo move, rotation and scale in exactly
    // the reverse order, and a mix-up would show in the result.
    parent->transform()->SetLocalScale({0.5f, -2, 1});

    child->transform()->SetPosition({4, 5, 6});
    ExpectNear(child->transform()->position(), {4, 5, 6});
    ExpectNear(parent->transform()->InverseTransformPoint(parent->transform()->TransformPoint({7, 8, 9})), {7, 8, 9});
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOrLocalValues) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    b->transform()->SetLocalPosition({10, 0, 0});
    b->transform()->SetLocalScale({2, 2, 1});
    c->transform()->SetLocalPosition({1, 1, 0});

    // Keeping world values means new local ones: under a parent at (10, 0, 0) with scale 2 the
    // position becomes (1 - 10) / 2 = -4.5 and 1 / 2 = 0.5, and the scale 0.5.
    c->transform()->SetParent(b->transform(), true);
    ExpectNear(c->transform()->position(), {1, 1, 0});
    ExpectNear(c->transform()->lossyScale(), {1, 1, 1});
    EXPECT_EQ(b->transform()->childCount(), 1);

    // This time the local values stay. Since a sits at the origin without rotation or scale, local
    // and world position are now the same.
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->localPosition(), c->transform()->position());
    EXPECT_EQ(b->transform()->childCount(), 0);
    EXPECT_EQ(c->transform()->parent(), a->transform());

    // Without a parent c is a root of the scene again, next to a and b.
    c->transform()->SetParent(nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 3);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // Would close a loop in which a and b are each other's parent, and a walk up to the root would
    // never end. The call leaves both as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

}  // namespace
