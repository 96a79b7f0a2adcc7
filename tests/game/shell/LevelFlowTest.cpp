#include "engine/app/HeadlessRunner.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "game/scenes/gamescene/GameScene.h"
#include "game/shell/CameraController.h"
#include "game/shell/CameraFadeController.h"
#include "game/shell/GameMainClass.h"
#include "game/shell/LevelPrefabController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

constexpr int kFadeFrames = 60;  // 0.8 s at 60 frames per second, with room to spare

// The real game scene with its placeholder levels, run headless.
class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game scene reads and stores the settings switches: keep them out of the user's own store.
        engine::PlayerPrefs::Open(m_prefs);
        engine::Application::SetDataPath(CARWASH_ASSET_DIR);
        engine::Font::SetDefaultPath(std::string(CARWASH_ASSET_DIR) + "/Fonts/DejaVuSans-Bold.ttf");
        LevelPrefabController::prevLevelType = LEVEL_TYPE::None;
        GameScene::Register();
        engine::SceneManager::LoadScene(GameScene::kBuildIndex);
        runner.Step();
    }
    void TearDown() override {
        engine::EngineContext::Reset();
    }

    LEVEL_TYPE Current() const { return GameMainClass::instance ? GameMainClass::instance->curentLevel : LEVEL_TYPE::None; }
    static float CoverAlpha() { return CameraFadeController::instance->selfSprite->color().a; }
    bool Settled() const {
        return GameMainClass::instance != nullptr && !CameraFadeController::instance->IsFadeInProgress() &&
               !CameraFadeController::instance->selfSprite->enabled();
    }
    // Steps frame by frame and records the level, the fade and the quit request whenever they change, until
    // `done` (given the frame's number in this recording) answers true.
    void Record(std::vector<std::string>& events, const std::function<bool(int)>& done, int maxFrames = 400) {
        std::string lastLevel, lastFade;
        bool quit = engine::Application::IsQuitRequested();
        for (int i = 0; i < maxFrames; ++i) {
            runner.Step();
            const std::string level = GameMainClass::instance ? std::to_string(static_cast<int>(Current())) : "none";
            const float alpha = CoverAlpha();
            const std::string fade = alpha >= 1.0f ? "covered" : alpha <= 0.0f ? "clear" : "fading";
            if (fade != lastFade) events.push_back(fade);
            if (level != lastLevel) events.push_back("level " + level);
            if (!quit && engine::Application::IsQuitRequested()) events.push_back("quit");
            lastLevel = level;
            lastFade = fade;
            quit = engine::Application::IsQuitRequested();
            if (done(i)) return;
        }
    }
    void RecordUntilSettled(std::vector<std::string>& events) {
        Record(events, [this](int i) { return i > 5 && Settled() && CoverAlpha() <= 0.0f; });
    }
    void Tap() {
        runner.script().Tap(runner.frame() + 1, 0, {640, 360});
    }

    testing_support::TempDir m_dir{"level-flow"};
    const std::string m_prefs = m_dir.File("prefs.sqlite");
    engine::HeadlessRunner runner{1280, 720};
};

TEST_F(LevelFlowTest, SceneStartsCoveredAndTheMenuFadesIn) {
    EXPECT_FLOAT_EQ(CameraFadeController::instance->selfSprite->color().a, 1.0f);
    std::vector<std::string> events;
    RecordUntilSettled(events);
    const std::vector<std::string> expected = {"covered", "level 1", "fading", "clear"};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(CameraController::instance->mainCamera->orthographicSize(), 1.0f);
}

TEST_F(LevelFlowTest, TappingThroughTheChainFadesBetweenEveryLevel) {
    testing_support::LogCapture log;
    std::vector<std::string> events;
    RecordUntilSettled(events);
    std::vector<LEVEL_TYPE> visited{Current()};
    for (int i = 0; i < 4; ++i) {
        events.clear();
        Tap();
        RecordUntilSettled(events);
        // Cover, tear down and build, then uncover: the old level is never seen with the new one.
        const std::vector<std::string> expected = {"clear", "level " + std::to_string(static_cast<int>(visited.back())), "fading",
                                                   "covered", "level none", "level " + std::to_string(static_cast<int>(Current())),
                                                   "fading", "clear"};
        EXPECT_EQ(events, expected) << "change " << i;
        EXPECT_EQ(LevelPrefabController::prevLevelType, visited.back());
        visited.push_back(Current());
    }
    const std::vector<LEVEL_TYPE> chain = {LEVEL_TYPE::Menu, LEVEL_TYPE::Introduction, LEVEL_TYPE::Workshop_Wash,
                                           LEVEL_TYPE::Workshop_Paint, LEVEL_TYPE::Street};
    EXPECT_EQ(visited, chain);
    EXPECT_EQ(log.CountContaining("Interstitial requested"), 4);  // every change but the first creation
}

TEST_F(LevelFlowTest, BackTwiceStartsOneChangeAndLeadsToPrevLevel) {
    std::vector<std::string> events;
    RecordUntilSettled(events);
    Tap();
    RecordUntilSettled(events);
    ASSERT_EQ(Current(), LEVEL_TYPE::Introduction);
    testing_support::LogCapture log;
    GameMainClass::instance->OnBack();
    GameMainClass::instance->OnBack();
    EXPECT_EQ(GameMainClass::instance->levelToLoad, LEVEL_TYPE::Menu);
    RecordUntilSettled(events);
    EXPECT_EQ(Current(), LEVEL_TYPE::Menu);
    EXPECT_EQ(log.CountContaining("Interstitial requested"), 1);
    EXPECT_EQ(LevelPrefabController::prevLevelType, LEVEL_TYPE::Introduction);
}

TEST_F(LevelFlowTest, ExitCoversTheScreenAndQuitsWithoutAnInterstitial) {
    std::vector<std::string> events;
    RecordUntilSettled(events);
    ASSERT_FALSE(engine::Application::IsQuitRequested());
    testing_support::LogCapture log;
    events.clear();
    GameMainClass::instance->OnBack();  // the menu's previous level is Exit
    Record(events, [](int) { return engine::Application::IsQuitRequested(); });
    // The quit comes once the cover is opaque, in the frame its fade ends, with the menu still under it.
    const std::vector<std::string> expected = {"clear", "level 1", "fading", "covered", "quit"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(CameraFadeController::instance->selfSprite->enabled());

    // The frames a runner may still step until it sees the request change nothing: no next level, no fade
    // back, no second quit.
    events.clear();
    Record(events, [](int i) { return i >= kFadeFrames; });
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "level 1"}));
    EXPECT_EQ(log.CountContaining("Application quit requested"), 1);
    EXPECT_EQ(log.CountContaining("Interstitial requested"), 0);
}

TEST_F(LevelFlowTest, ReloadedGameSceneCreatesItsFirstLevelWithoutAnInterstitial) {
    std::vector<std::string> events;
    RecordUntilSettled(events);
    Tap();
    RecordUntilSettled(events);
    testing_support::LogCapture log;
    engine::SceneManager::LoadScene(GameScene::kBuildIndex);  // as on the way back from the settings
    runner.Step();
    RecordUntilSettled(events);
    EXPECT_EQ(Current(), LEVEL_TYPE::Menu);
    EXPECT_EQ(log.CountContaining("Interstitial requested"), 0);
    EXPECT_EQ(LevelPrefabController::prevLevelType, LEVEL_TYPE::Menu);  // survived the reload
}

TEST_F(LevelFlowTest, FadesRunWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    std::vector<std::string> events;
    RecordUntilSettled(events);
    EXPECT_TRUE(Settled());
    EXPECT_EQ(Current(), LEVEL_TYPE::Menu);
}

}  // namespace
