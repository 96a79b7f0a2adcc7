// Writes a headless screenshot of each view of the settings panel (the parent gate, the main view, the
// language list, the privacy policy) for one screen shape, reaching each view with real touches as a
// parent would: tools/settings-screens.sh runs it for the wide and the tall shapes.
#include "CommandLine.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "sdk/settings/Button.h"
#include "sdk/settings/SettingsScene.h"
#include "sdk/settings/ViewLanguage.h"
#include "sdk/settings/ViewMain.h"
#include "sdk/settings/ViewParentControl.h"

#include <cstdio>
#include <string>

namespace {

using namespace tavik::setting;

constexpr int kSettle = 60;  // frames for a press and a slide to end, with room to spare

// Taps the middle of the object's collider and lets the panel react.
bool Tap(engine::HeadlessRunner& runner, const engine::GameObject* target) {
    const auto* collider = target != nullptr ? target->GetComponent<engine::Collider2D>() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (collider == nullptr || camera == nullptr) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(collider->bounds().center);
    runner.script().Tap(runner.frame() + 1, 0, {screen.x, screen.y}, 2);
    runner.Step(kSettle);
    return true;
}

const engine::GameObject* MainButton(EButtonType type) {
    auto* main = dynamic_cast<ViewMain*>(ViewMain::_get());
    if (main == nullptr) return nullptr;
    for (const Button* b : main->gameObject()->GetComponentsInChildren<Button>())
        if (b->_eButtonType() == type) return b->gameObject();
    return nullptr;
}

const engine::GameObject* RightAnswer() {
    const ViewParentControl* gate = ViewParentControl::_get();
    if (gate == nullptr) return nullptr;
    for (const auto& answer : gate->ml_butAnswer)
        if (answer && answer->_answer() == gate->_result()) return answer->gameObject();
    return nullptr;
}

bool Shot(engine::HeadlessRunner& runner, const std::string& folder, const std::string& shape, const std::string& view) {
    const std::string path = folder + "/settings-" + shape + "-" + view + ".png";
    if (!runner.Screenshot(path)) return false;
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: settings_screens FOLDER W:H   (the screen is 1080 pixels high)\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    carwash::CommandLine shape;
    shape.aspect = argv[2];
    shape.height = 1080;
    const auto size = shape.ScreenSize();
    if (!size) {
        std::fprintf(stderr, "settings_screens: unknown screen shape %s\n", argv[2]);
        return 2;
    }
    engine::Application::SetDataPath(CARWASH_ASSET_DIR);
    engine::Font::SetDefaultPath(engine::Application::dataPath() + "/Fonts/DejaVuSans-Bold.ttf");
    SettingsScene::Register();

    std::string name = argv[2];
    for (char& c : name)
        if (c == ':') c = 'x';
    engine::HeadlessRunner runner(size->first, size->second);
    engine::SceneManager::LoadScene(SettingsScene::kBuildIndex);
    runner.Step(kSettle);
    bool ok = Shot(runner, folder, name, "gate");
    ok = ok && Tap(runner, RightAnswer()) && Shot(runner, folder, name, "main");
    ok = ok && Tap(runner, MainButton(EButtonType::Language)) && Shot(runner, folder, name, "language");
    ok = ok && ViewLanguage::_get() != nullptr && Tap(runner, ViewLanguage::_get()->mh_objButExit.get());
    ok = ok && Tap(runner, MainButton(EButtonType::Privacy)) && Shot(runner, folder, name, "policy");
    if (!ok) engine::Log::Error("settings_screens: a view could not be reached");
    return ok ? 0 : 1;
}
