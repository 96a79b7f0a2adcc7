/*
 * Runs the game from its arguments, either on a display or for a set number of frames without one.
 * main checks the options, files and level first, then sets the data path and registers the
 * scenes, and only after that loads the chosen scene and runs it. It returns 2 when the arguments
 * are refused, and 1 when no display is available or the screenshot cannot be written.
 */
#include "CommandLine.h"

#include "engine/app/DesktopRunner.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Font.h"
#include "game/scenes/gamescene/GameScene.h"
#include "sdk/settings/SettingsScene.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

// The scenes this build holds, by build index.
constexpr int kBuiltScenes[] = {tavik::setting::SettingsScene::kBuildIndex, game::GameScene::kBuildIndex};

bool IsBuilt(int scene) { return std::find(std::begin(kBuiltScenes), std::end(kBuiltScenes), scene) != std::end(kBuiltScenes); }

// False with the reason in `error` for a level name the game scene does not have.
bool ChooseLevel(const std::string& name, std::string& error) {
    // The test is also the action: SetStartLevel receives the name here and nowhere else. An empty
    // name skips the call and leaves the game scene's own start level.
    if (name.empty() || game::GameScene::SetStartLevel(name)) return true;
    std::string names;
    for (const std::string& n : game::GameScene::LevelNames()) names += (names.empty() ? "" : ", ") + n;
    error = "unknown level \"" + name + "\"; the levels are " + names;
    return false;
}

void SetUpPackage(const carwash::CommandLine& cl) {
    engine::Application::SetDataPath(cl.assets.empty() ? CARWASH_ASSET_DIR : cl.assets);
    // The font path is built from the data path, so this must come after SetDataPath.
    engine::Font::SetDefaultPath(engine::Application::dataPath() + "/Fonts/DejaVuSans-Bold.ttf");
    tavik::setting::SettingsScene::Register();
    game::GameScene::Register();
}

int RunHeadless(const carwash::CommandLine& cl, int width, int height) {
    engine::HeadlessRunner runner(width, height, engine::HeadlessRunner::kFrameTime,
                                  cl.sound ? engine::HeadlessRunner::Sound::Device : engine::HeadlessRunner::Sound::Silent);
    engine::SceneManager::LoadScene(cl.scene);
    // A quit request can end the run before cl.frames; the screenshot is still taken then, and the
    // log gives the runner's own frame number.
    for (long i = 0; i < cl.frames && !engine::Application::IsQuitRequested(); ++i) runner.Step();
    if (!cl.screenshot.empty()) {
        if (!runner.Screenshot(cl.screenshot)) return 1;
        engine::Log::Info("Screenshot after {} frames written to {}", runner.frame(), cl.screenshot);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = carwash::CommandLine::Parse(argc, argv, error);
    if (cl && cl->help) {
        std::fputs(carwash::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Does not return by itself: the filled `error` makes the next condition fail.
    if (cl && !IsBuilt(cl->scene)) error = "scene " + std::to_string(cl->scene) + " is not part of this build yet (1 and 2 are)";
    // The order matters: `cl` is tested before it is dereferenced, and the first failure stops the
    // chain, so `error` holds that one reason.
    if (!cl || !error.empty() || !cl->CheckFiles(error) || !ChooseLevel(cl->level, error)) {
        std::fprintf(stderr, "carwash: %s\n(carwash --help lists the options)\n", error.c_str());
        return 2;
    }
    SetUpPackage(*cl);
    // ScreenSize has a value here because Parse accepted only listed shapes and heights in range,
    // and the defaults are both.
    const auto [width, height] = *cl->ScreenSize();
    if (cl->headless) return RunHeadless(*cl, width, height);

    if (!engine::DesktopRunner::DisplayAvailable()) {
        std::fputs("carwash: no display is available. Run it headless instead, for example:\n"
                   "  carwash --headless --frames 300 --screenshot shot.png\n",
                   stderr);
        return 1;
    }
    engine::SceneManager::LoadScene(cl->scene);
    engine::DesktopOptions options;
    options.width = width;
    options.height = height;
    options.fullscreen = cl->fullscreen;
    options.vsync = cl->vsync;
    return engine::DesktopRunner().Run(options);
}
