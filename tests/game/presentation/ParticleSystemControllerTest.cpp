/*
 * Checks that a particle effect is removed once its systems have played out, and what happens when
 * a part of it disappears early. Each system has a listener that reports to the controller at the
 * root, and the controller drops it from its list; the effect goes when none is left to wait for.
 * The tests build an effect with MakeEffect, call Init to place and arm it, then step frames until
 * the weak references to its parts turn empty.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/presentation/ParticleSystemController.h"
#include "game/presentation/ParticleSystemDestroy.h"
#include "game/shell/GameMainClass.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

// One-shot systems of three particles each that live the given seconds.
engine::ParticleSystem* AddShortSystem(engine::Transform* parent, float lifetime) {
    engine::GameObject* go = engine::GameObject::Create("part", parent);
    return go->AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& ps) {
        // No loop, no steady rate and one burst at time 0 give exactly three particles. The
        // duration of 0.1 s is no longer than the lifetimes used here, so the lifetime decides
        // when the system is done.
        ps.SetLoop(false);
        ps.SetDuration(0.1f);
        ps.SetRateOverTime(0.0f);
        ps.SetBursts({{0.0f, 3}});
        ps.SetStartSpeed({0.0f, 0.0f});
        // Equal ends of the range leave no random spread.
        ps.SetStartLifetime({lifetime, lifetime});
    });
}

// The Refs read as false once their objects are destroyed, so tests can ask them at any time. The
// controller is a raw pointer and may be used only while the root lives.
struct Effect {
    engine::Ref<engine::GameObject> root;
    ParticleSystemController* controller = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
};

// The effect template: a controller at the root and one system with its listener per lifetime.
Effect MakeEffect(const std::vector<float>& lifetimes, engine::Transform* systemsParent = nullptr) {
    Effect e;
    e.root = engine::GameObject::Create("effect");
    e.controller = e.root->AddComponent<ParticleSystemController>();
    for (float lifetime : lifetimes) {
        // A separate parent keeps the systems out of the root's hierarchy, so they survive its
        // destruction.
        engine::ParticleSystem* ps = AddShortSystem(systemsParent != nullptr ? systemsParent : e.root->transform(), lifetime);
        e.controller->list_ParticleSystemDestroy.push_back(ps->gameObject()->AddComponent<ParticleSystemDestroy>());
        e.systems.push_back(ps);
    }
    return e;
}

class ParticleSystemControllerTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner{200, 100};
};

TEST_F(ParticleSystemControllerTest, InitPutsTheEffectInTheLevelAndItGoesOnceEverySystemHasPlayedOut) {
    engine::GameObject* level = engine::GameObject::Create("level");
    level->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    // Init is not given the level; this component is what marks the object as one.
    level->AddComponent<GameMainClass>();
    Effect e = MakeEffect({0.2f, 0.5f});
    e.controller->Init({0.5f, -0.5f, 3.0f});
    EXPECT_EQ(e.controller->transform()->parent(), level->transform());
    EXPECT_EQ(e.controller->transform()->position(), (engine::Vector3{0.5f, -0.5f, 3.0f}));
    EXPECT_EQ(e.controller->_transform.get(), e.controller->transform());

    // The frame limit makes a system that never ends fail the test instead of hanging it.
    ASSERT_TRUE(runner.StepUntil([&] { return !e.systems[0]->IsAlive(); }, 60));
    runner.Step();
    EXPECT_TRUE(e.root) << "one system is still playing out";
    EXPECT_EQ(e.controller->list_ParticleSystemDestroy.size(), 1u);
    EXPECT_TRUE(runner.StepUntil([&] { return !e.root; }, 60));
    EXPECT_EQ(level->transform()->childCount(), 0);
}

TEST_F(ParticleSystemControllerTest, WithoutALevelTheEffectStaysAtTheSceneRoot) {
    Effect e = MakeEffect({0.1f});
    e.controller->Init({-0.25f, 0.75f, 0.0f});
    EXPECT_EQ(e.controller->transform()->parent(), nullptr);
    EXPECT_EQ(e.controller->transform()->position(), (engine::Vector3{-0.25f, 0.75f, 0.0f}));
    EXPECT_TRUE(runner.StepUntil([&] { return !e.root; }, 60));
}

TEST_F(ParticleSystemControllerTest, WithoutInitTheEffectIsNotRemoved) {
    Effect e = MakeEffect({0.1f});
    runner.Step(60);
    EXPECT_FALSE(e.systems[0]->IsAlive());
    EXPECT_TRUE(e.root);
}

// A system destroyed before it reports can never report: the effect must not wait for it.
TEST_F(ParticleSystemControllerTest, ASystemDestroyedOnItsOwnDoesNotKeepTheEffect) {
    Effect e = MakeEffect({0.2f, 10.0f});
    e.controller->Init({});
    // Its particles would live 10 s, far beyond the 0.2 s of the other system, so waiting for it
    // would show.
    engine::Object::Destroy(e.systems[1]->gameObject());
    EXPECT_TRUE(runner.StepUntil([&] { return !e.root; }, 60));
}

// The listeners' callbacks hold the controller by reference, not by pointer: a controller destroyed
// first (apart from its systems) is not called.
TEST_F(ParticleSystemControllerTest, ASystemOutlivingItsControllerReportsToNobody) {
    engine::GameObject* elsewhere = engine::GameObject::Create("elsewhere");
    Effect e = MakeEffect({0.2f}, elsewhere->transform());
    e.controller->Init({});
    int reports = 0;
    auto* destroy = e.systems[0]->gameObject()->GetComponent<ParticleSystemDestroy>();
    // Taken after Init and wrapped, so that the report is counted and the controller's own
    // callback still runs, now with the controller gone.
    auto toController = destroy->OnParticleSystemDestroy;
    destroy->OnParticleSystemDestroy = [&](ParticleSystemDestroy* p) {
        ++reports;
        toController(p);
    };
    engine::Object::Destroy(e.root.get());
    // Destruction takes effect with the frame, so the root is checked only after a step.
    runner.Step();
    ASSERT_FALSE(e.root);
    runner.Step(60);
    EXPECT_EQ(reports, 1);
    // The system's object is still there, since no controller was left to remove it.
    EXPECT_EQ(elsewhere->transform()->childCount(), 1);
}

TEST_F(ParticleSystemControllerTest, AListenerWithoutAParticleSystemSaysSo) {
    // Capture begins before the component is added, because the message comes without a frame
    // being stepped.
    testing_support::LogCapture log;
    engine::GameObject::Create("bare")->AddComponent<ParticleSystemDestroy>();
    EXPECT_EQ(log.CountContaining("no particle system"), 1);
}

}  // namespace
