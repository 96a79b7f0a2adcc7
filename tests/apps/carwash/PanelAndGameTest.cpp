// The program's two built scenes together: the menu's site button opens the settings panel, and what a
// parent switches there reaches the game's sounds once the game scene is loaded again.
#include "engine/app/HeadlessRunner.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "game/config/ConfigMain.h"
#include "game/presentation/AudioController.h"
#include "game/scenes/gamescene/GameScene.h"
#include "game/scenes/placeholder/Placeholder_General.h"
#include "game/shell/GameMainClass.h"
#include "sdk/settings/ButtonAudio.h"
#include "sdk/settings/SettingsScene.h"
#include "sdk/settings/TavikSetting.h"
#include "sdk/settings/ViewMain.h"
#include "sdk/settings/ViewParentControl.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tavik::setting;

// Plays through the real scenes without a window: the runner steps frames, taps are scripted as
// pointer input, and the test watches the objects the scenes publish. Preferences go to a file in
// a temporary folder, so each test starts from a new store.
class PanelAndGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asset paths, preferences and scene registration come before the runner, so they are in
        // place when the first frame runs and a scene is loaded by its build index.
        engine::Application::SetDataPath(CARWASH_ASSET_DIR);
        engine::Font::SetDefaultPath(std::string(CARWASH_ASSET_DIR) + "/Fonts/DejaVuSans-Bold.ttf");
        engine::PlayerPrefs::Open(temp.File("prefs.sqlite"));
        SettingsScene::Register();
        game::GameScene::Register();
        runner = std::make_unique<engine::HeadlessRunner>(1280, 720);
    }
    void TearDown() override {
        // The runner goes first, while the engine state it works on still exists; the reset then
        // clears that state for the next test.
        runner.reset();
        engine::EngineContext::Reset();
    }
    void TapWorld(engine::Vector3 world) {
        // The position goes through the main camera, so a tap follows the object wherever the
        // camera shows it. It is scripted for the frame after the current one, and the Step below
        // moves the run on to it.
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        runner->script().Tap(runner->frame() + 1, 0, {s.x, s.y}, 2);
        runner->Step();
    }
    // The target must carry a Collider2D; the tap lands on the centre of its bounds.
    void Tap(const engine::GameObject* target) { TapWorld(target->GetComponent<engine::Collider2D>()->bounds().center); }
    static bool InScene(int index) { return engine::SceneManager::GetActiveScene()->buildIndex() == index; }
    static ViewMain* Main() { return dynamic_cast<ViewMain*>(ViewMain::_get()); }
    void AnswerGate() {
        // An active exit button is the sign that the gate can be answered. The right button is
        // found by comparing its value with the gate's result, so this works whatever the gate
        // asks, and the main view turning active shows that the gate was passed.
        ASSERT_TRUE(runner->StepUntil([] { return ViewParentControl::_get() != nullptr && ViewParentControl::_get()->mh_objButExit->activeSelf(); }, 120));
        const ViewParentControl* gate = ViewParentControl::_get();
        for (const auto& answer : gate->ml_butAnswer)
            if (answer->_answer() == gate->_result()) Tap(answer->gameObject());
        ASSERT_TRUE(runner->StepUntil([] { return Main()->IsActive(); }, 120));
    }

    testing_support::TempDir temp{"panel-game"};
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(PanelAndGameTest, MusicSwitchedOffInThePanelStaysOffInTheGameAndTheMenuLeadsBack) {
    engine::SceneManager::LoadScene(game::GameScene::kBuildIndex);
    // Waits for the menu with its site button, no level chosen, and music on in the game. The last
    // gives the test its starting point: the false expected at the end is then a change made on
    // the way.
    ASSERT_TRUE(runner->StepUntil([] {
        auto* menu = dynamic_cast<game::Placeholder_General*>(game::GameMainClass::instance);
        return menu != nullptr && menu->siteButton && menu->levelToLoad == game::LEVEL_TYPE::None && game::ConfigMain::isPlayMusic;
    }, 300));
    runner->Step(60);  // the menu has faded in
    auto* menu = dynamic_cast<game::Placeholder_General*>(game::GameMainClass::instance);
    TapWorld(menu->siteButton->bounds().center);
    ASSERT_TRUE(runner->StepUntil([] { return InScene(SettingsScene::kBuildIndex); }, 30)) << "the site button opens the panel";

    AnswerGate();
    const engine::GameObject* music = nullptr;
    for (const ButtonAudio* b : Main()->gameObject()->GetComponentsInChildren<ButtonAudio>())
        if (b->_eButtonType() == EButtonType::Music) music = b->gameObject();
    ASSERT_NE(music, nullptr);
    Tap(music);
    runner->Step(30);
    ASSERT_FALSE(TavikSetting::GetMusic());
    // The stored setting and the game's own flag differ here. ConfigMain keeps its earlier value
    // until the game scene is loaded again and makes its AudioController.
    EXPECT_TRUE(game::ConfigMain::isPlayMusic) << "nothing of the game runs in the panel";

    for (const Button* b : Main()->gameObject()->GetComponentsInChildren<Button>())
        if (b->_eButtonType() == EButtonType::Exit) Tap(b->gameObject());
    ASSERT_TRUE(runner->StepUntil([] { return InScene(game::GameScene::kBuildIndex); }, 200));
    ASSERT_NE(game::AudioController::instance, nullptr);
    EXPECT_FALSE(game::ConfigMain::isPlayMusic) << "the game's audio read the panel's switch when it was made";
    // Shows that switching the music off left the sound effects alone.
    EXPECT_TRUE(game::ConfigMain::isPlaySfx);
}

}  // namespace
