/*
 * Runs the settings scene headless on a data folder of the test's own and presses its buttons with
 * scripted touches. SetUp fills the folder and registers the scenes, Open starts a run on it, and
 * OpenToGate and OpenToMain build on each other to bring that run to a given view. The lookups for
 * views and buttons read whatever the current run has loaded, so they come after Open.
 */
#include "tests/sdk/settings/PanelRig.h"

#include "engine/core/EngineContext.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "sdk/settings/SettingsScene.h"

#include <fstream>

namespace testing_support {

using namespace tavik::setting;
namespace fs = std::filesystem;

void PanelRig::SetUp() {
    const fs::path assets = CARWASH_ASSET_DIR;
    fs::create_directories(dir / "Resources");
    // Copies: the package's reads stay inside its own folder, so links out of it would not be followed.
    fs::copy(assets / "Resources" / "settings", dir / "Resources" / "settings", fs::copy_options::recursive);
    fs::copy(assets / "Resources" / "db", dir / "Resources" / "db", fs::copy_options::recursive);
    engine::Application::SetDataPath(dir.string());
    engine::Font::SetDefaultPath((assets / "Fonts" / "DejaVuSans-Bold.ttf").string());
    SettingsScene::Register();
    engine::SceneManager::RegisterScene(2, "Game stand-in", [] { ++s_gameSceneLoads; });
    // The counter is static and outlives the fixture, so a count left by an earlier test must be
    // cleared here.
    s_gameSceneLoads = 0;
}

void PanelRig::TearDown() {
    runner.reset();
    engine::EngineContext::Reset();
    engine::Application::SetDataPath(CARWASH_ASSET_DIR);
}

void PanelRig::EmptyDb() {
    fs::remove_all(dir / "Resources" / "db");
    fs::create_directories(dir / "Resources" / "db" / "iconFlag");
}

void PanelRig::WriteDb(const std::string& file, const std::string& text) const {
    std::ofstream(dir / "Resources" / "db" / file, std::ios::binary | std::ios::trunc) << text;
}

void PanelRig::CopyFlag(const std::string& name) const {
    // copy_file without options throws when the target exists, so this suits a folder that EmptyDb
    // has cleared, once per flag.
    fs::copy_file(fs::path(CARWASH_ASSET_DIR) / "Resources" / "db" / "iconFlag" / (name + ".png"),
                  dir / "Resources" / "db" / "iconFlag" / (name + ".png"));
}

void PanelRig::ForgetStore() {
    runner.reset();
    fs::remove(dir / "prefs.sqlite");
}

// Each run of the panel is a new start of the program: the engine is new, the store is the same file.
void PanelRig::Open(int width, int height) {
    // The old runner goes first: assigning the new one directly would build it while the old one
    // is still alive.
    runner.reset();
    engine::PlayerPrefs::Open((dir / "prefs.sqlite").string());
    runner = std::make_unique<engine::HeadlessRunner>(width, height);
    engine::SceneManager::LoadScene(SettingsScene::kBuildIndex);
    runner->Step();
}

void PanelRig::OpenToGate(int width, int height) {
    Open(width, height);
    // A failed ASSERT returns from this helper only, so OpenToMain would still go on to its tap.
    ASSERT_TRUE(runner->StepUntil([] { return Up(Gate()); }, 120)) << "the gate never came up";
}

void PanelRig::OpenToMain(int width, int height) {
    OpenToGate(width, height);
    Tap(Answer(true));
    ASSERT_TRUE(runner->StepUntil([] { return Main()->IsActive() && !Gate()->gameObject()->activeSelf(); }, 120))
        << "the right answer did not open the main view";
}

engine::Vector3 PanelRig::ToScreen(engine::Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world); }

void PanelRig::TapWorld(engine::Vector3 world) {
    const engine::Vector3 screen = ToScreen(world);
    // The touch is set for the next frame, which the Step below runs; the release is left to later
    // steps.
    runner->script().Tap(runner->frame() + 1, 0, {screen.x, screen.y}, 2);
    runner->Step();
}

void PanelRig::Tap(const engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    const auto* collider = target->GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr) << target->name();
    TapWorld(collider->bounds().center);
}

ViewMain* PanelRig::Main() { return dynamic_cast<ViewMain*>(ViewMain::_get()); }

const engine::GameObject* PanelRig::MainButton(EButtonType type) {
    for (const Button* b : Main()->gameObject()->GetComponentsInChildren<Button>(true))
        if (b->_eButtonType() == type) return b->gameObject();
    return nullptr;
}

const engine::GameObject* PanelRig::Answer(bool right) {
    // Comparing the match with the wanted flag serves both cases: with a result of 12 and answers
    // 7, 12, 20, 35, true gives the 12 and false gives the 7, the first that differs.
    for (const auto& answer : Gate()->ml_butAnswer)
        if ((answer->_answer() == Gate()->_result()) == right) return answer->gameObject();
    return nullptr;
}

bool PanelRig::Up(const AViewOthers* view) {
    return view != nullptr && view->gameObject()->activeSelf() && !view->IsSliding() && view->mh_objButExit->activeSelf();
}

}  // namespace testing_support
