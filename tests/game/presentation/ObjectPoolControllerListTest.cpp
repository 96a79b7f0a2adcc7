/*
 * Exercises ObjectPoolControllerList by taking objects out, handing them back and counting how
 * often a template had to be built. Templates are known by their index in the pool's list or by
 * pointer, and each object remembers the index it came from, which decides the free list it
 * returns to. The failing lookups are checked by their null result and by the logged message.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/presentation/ObjectPoolControllerList.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace game;

namespace {

class ObjectPoolControllerListTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
    int builds = 0;
    // Declared after the runner because creating the object needs the engine it sets up.
    ObjectPoolControllerList* pool = engine::GameObject::Create("pool")->AddComponent<ObjectPoolControllerList>();

    // Makes a template that counts its builds. With poolObject false the built object lacks the
    // ObjectPoolItemList that the pool looks for.
    std::shared_ptr<const ObjectPoolPrefab> Prefab(const std::string& name, bool poolObject = true) {
        auto prefab = std::make_shared<ObjectPoolPrefab>();
        prefab->name = name;
        prefab->build = [this, name, poolObject](engine::Transform* parent) {
            ++builds;
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            if (poolObject) go->AddComponent<ObjectPoolItemList>();
            return go;
        };
        return prefab;
    }
};

TEST_F(ObjectPoolControllerListTest, ObjectsAreBuiltOnlyWhenNoneIsFreeAndComeBackInTheOrderReturned) {
    pool->prefabObjectList = {Prefab("a"), Prefab("b")};
    ObjectPoolItemList* first = pool->getObject(1);
    ObjectPoolItemList* second = pool->getObject(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectPool.get(), pool);
    EXPECT_EQ(first->objectPrefabId, 1);
    EXPECT_EQ(first->gameObject()->name(), "b");
    EXPECT_EQ(builds, 2);

    // Returned second before first, so getting second back first shows a queue and not a stack.
    pool->addObject(second);
    pool->addObject(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    // Asking by template pointer draws on the same free list as asking by index 1.
    EXPECT_EQ(pool->getObject(pool->prefabObjectList[1].get()), second);
    EXPECT_EQ(pool->getObject(1), first);
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "made active again";
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(pool->getObject(0)->objectPrefabId, 0) << "the other template has a free list of its own";
    EXPECT_EQ(builds, 3);
}

TEST_F(ObjectPoolControllerListTest, ThePositionKindKeepsReturnedObjectsActiveFarAway) {
    pool->hideType = ObjectPoolControllerList::HIDE_TYPE::position;
    pool->prefabObjectList = {Prefab("a")};
    ObjectPoolItemList* obj = pool->getObject(0);
    pool->addObject(obj, 0, false);
    EXPECT_TRUE(obj->gameObject()->activeSelf());
    EXPECT_EQ(obj->transform()->position(), (engine::Vector3{1000.0f, 1000.0f, 1000.0f}));
}

TEST_F(ObjectPoolControllerListTest, ARandomTemplateIsOneOfThePools) {
    pool->prefabObjectList = {Prefab("a"), Prefab("b"), Prefab("c")};
    // A fixed seed makes the draws repeatable; with 60 draws from three templates, missing one
    // would be very unlikely anyway.
    engine::Random::InitState(3);
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(pool->getObject()->objectPrefabId);
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(ObjectPoolControllerListTest, WhatThePoolCannotResolveGivesNone) {
    pool->prefabObjectList = {Prefab("a"), Prefab("plain", false)};
    testing_support::LogCapture log;
    // Index 2 is one past the end of the two templates.
    EXPECT_EQ(pool->getObject(2), nullptr);
    EXPECT_EQ(pool->getObject(-1), nullptr);
    EXPECT_EQ(log.CountContaining("no template"), 2);
    const auto foreign = Prefab("foreign");
    EXPECT_EQ(pool->getObject(foreign.get()), nullptr);
    // This template is in the list and does get built, but its object is no pool object.
    EXPECT_EQ(pool->getObject(1), nullptr);
    EXPECT_EQ(log.CountContaining("is no pool object"), 1);
    // Destroying takes effect with the frame, so the child is counted after a step.
    runner.Step();
    EXPECT_EQ(pool->transform()->childCount(), 0) << "the useless copy is destroyed";
    // One call has no object, the other an index past the end; both are refused with a message.
    pool->addObject(nullptr, 0);
    pool->addObject(pool->getObject(0), 5);
    EXPECT_EQ(log.CountContaining("cannot take back"), 2);
}

TEST_F(ObjectPoolControllerListTest, AFreeObjectDestroyedElsewhereIsPassedOver) {
    pool->prefabObjectList = {Prefab("a")};
    ObjectPoolItemList* gone = pool->getObject(0);
    ObjectPoolItemList* kept = pool->getObject(0);
    pool->addObject(gone);
    pool->addObject(kept);
    // The destroyed object is at the head of the free list, so the pool has to skip it to reach
    // the other.
    engine::Object::Destroy(gone->gameObject());
    runner.Step();
    EXPECT_EQ(pool->getObject(0), kept);
}

}  // namespace
