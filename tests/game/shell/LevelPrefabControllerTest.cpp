/*
 * Checks how CreateLevel chooses a template, replaces the current level and remembers the one it
 * left.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "game/scenes/placeholder/Placeholder_General.h"
#include "game/shell/LevelPrefabController.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class LevelPrefabControllerTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
    LevelPrefabController* lpc = nullptr;
    void SetUp() override {
        lpc = engine::GameObject::Create("lpc")->AddComponent<LevelPrefabController>([](LevelPrefabController& l) {
            // The order matters: the first slot has the wanted type Street but nothing to build
            // from, so the search must go past it to the last entry, and the fallback must go past
            // it to Menu.
            l.list_GamesMainPrefabs = {
                LevelTemplate{"empty", LEVEL_TYPE::Street, nullptr},
                Placeholder_General::MakeTemplate("Menu", LEVEL_TYPE::Menu, LEVEL_TYPE::Exit, LEVEL_TYPE::Street, {1, 0, 0}),
                Placeholder_General::MakeTemplate("Street", LEVEL_TYPE::Street, LEVEL_TYPE::Menu, LEVEL_TYPE::Menu, {0, 0, 1}),
            };
        });
    }
    // Passes the running level, or null the first time, as the one to leave. The steps give the
    // old level time to go before the current one is read.
    LEVEL_TYPE Create(LEVEL_TYPE type) {
        lpc->CreateLevel(type, GameMainClass::instance);
        runner.Step(3);
        return GameMainClass::instance ? GameMainClass::instance->curentLevel : LEVEL_TYPE::None;
    }
};

TEST_F(LevelPrefabControllerTest, TemplateSearchSkipsEmptySlotsAndFallsBackToTheFirstUsable) {
    EXPECT_EQ(Create(LEVEL_TYPE::Street), LEVEL_TYPE::Street);
    testing_support::LogCapture log;
    // No template has this type, so the first usable one is taken and the miss is logged once.
    EXPECT_EQ(Create(LEVEL_TYPE::Test), LEVEL_TYPE::Menu);
    EXPECT_EQ(log.CountContaining("No level template for level 999"), 1);
    EXPECT_EQ(LevelPrefabController::prevLevelType, LEVEL_TYPE::Street);
    // The level that was left is gone; only the new one remains.
    EXPECT_EQ(engine::GameObject::Find("Street"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Menu"), nullptr);
}

}  // namespace
