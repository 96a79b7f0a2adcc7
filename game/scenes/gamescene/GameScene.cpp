/*
 * Assembles the game scene when the scene manager loads it, and keeps the choice of its first
 * level. Build makes the cameras and the black cover, then the controllers, and last the level
 * controller, whose Awake reads the fields set here and starts the first level. A template only
 * holds a build function, so listing or naming levels creates no objects. Build reads the start
 * level, so SetStartLevel has to be called before the scene is built.
 */
#include "game/scenes/gamescene/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/cars/Cars_Controller.h"
#include "game/input/TouchController.h"
#include "game/presentation/AudioClipCollector.h"
#include "game/presentation/AudioController.h"
#include "game/presentation/FPSDisplay.h"
#include "game/scenes/gallery/Gallery_General.h"
#include "game/scenes/placeholder/Placeholder_General.h"
#include "game/shell/CameraController.h"
#include "game/shell/CameraFadeController.h"
#include "game/shell/LevelPrefabController.h"

namespace game {
namespace {

// Layout: cameras sit 10 units in front of the level; the cover lies just in front of the cameras'
// near plane and is big enough for the widest phone screen.
constexpr float kCameraZ = -10.0f;
constexpr float kCoverZ = -9.0f;
// At orthographic size 1 the view is 2 units high, so a square 6 units wide covers aspect ratios
// up to 3:1.
constexpr float kCoverSize = 6.0f;
constexpr int kCoverOrder = 30000;
constexpr int kGuiLayer = 5;

// The level the scene starts at; the menu unless the command line chose another.
LEVEL_TYPE s_startLevel = LEVEL_TYPE::Menu;

engine::Camera* AddCamera(const std::string& name, const std::string& tag, float depth, unsigned mask, bool clear) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->transform()->SetPosition({0.0f, 0.0f, kCameraZ});
    return go->AddComponent<engine::Camera>([&](engine::Camera& c) {
        c.SetOrthographicSize(1.0f);
        c.SetDepth(depth);
        c.SetCullingMask(mask);
        // The camera that clears only depth keeps the colours already drawn, so the interface
        // camera, at depth 1, lays its picture over that of the main camera, at depth 0.
        c.SetClearFlags(clear ? engine::Camera::ClearFlags::SolidColor : engine::Camera::ClearFlags::Depth);
        c.SetBackgroundColor({0.55f, 0.8f, 0.95f, 1.0f});
    });
}

void BuildCameras() {
    // Layer 5 gives the mask 1 << 5 = 32. The main camera draws every layer but that one and the
    // interface camera that one alone, so nothing is drawn twice.
    engine::Camera* mainCam = AddCamera("Main Camera", "MainCamera", 0.0f, ~(1u << kGuiLayer), true);
    engine::Camera* guiCam = AddCamera("GUI Camera", "Untagged", 1.0f, 1u << kGuiLayer, false);
    engine::GameObject::Create("CameraController")->AddComponent<CameraController>([&](CameraController& cc) {
        cc.mainCamera = mainCam;
        cc.guiCamera = guiCam;
        cc.mainCameraTransform = mainCam->transform();
        cc.guiCameraTransform = guiCam->transform();
    });
}

void BuildFadeCover() {
    engine::GameObject* go = engine::GameObject::Create("CameraFade");
    // On the interface layer the cover is drawn by the later camera, so it can hide the world as
    // well as the interface.
    go->SetLayer(kGuiLayer);
    go->transform()->SetPosition({0.0f, 0.0f, kCoverZ});
    auto* cover = go->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& sr) {
        sr.SetSprite(engine::Sprite::Solid(engine::Color::white(), kCoverSize));
        sr.SetColor(engine::Color::black());
        sr.SetSortingOrder(kCoverOrder);
    });
    go->AddComponent<CameraFadeController>([&](CameraFadeController& f) { f.selfSprite = cover; });
}

// Forward, the chain runs Menu, Introduction, Workshop_Wash, Workshop_Paint, Street and back to
// Menu. The third argument is where OnBack leads: Exit from the menu, which quits, but
// Workshop_Wash from Workshop_Paint.
std::vector<LevelTemplate> LevelTemplates() {
    using L = LEVEL_TYPE;
    LevelTemplate menu = Placeholder_General::MakeTemplate("Menu", L::Menu, L::Exit, L::Introduction, {0.95f, 0.55f, 0.2f});
    // The capture copies the plain menu's build function before the assignment replaces it, so the
    // new function can wrap the old one and add the gallery link.
    menu.build = [build = menu.build] { return Gallery_General::AddLinkButton(build(), L::Test); };
    return {
        menu,
        Placeholder_General::MakeTemplate("Introduction", L::Introduction, L::Menu, L::Workshop_Wash, {0.35f, 0.7f, 0.3f}),
        Placeholder_General::MakeTemplate("Workshop_Wash", L::Workshop_Wash, L::Menu, L::Workshop_Paint, {0.2f, 0.5f, 0.9f}),
        Placeholder_General::MakeTemplate("Workshop_Paint", L::Workshop_Paint, L::Workshop_Wash, L::Street, {0.8f, 0.3f, 0.7f}),
        Placeholder_General::MakeTemplate("Street", L::Street, L::Menu, L::Menu, {0.45f, 0.45f, 0.5f}),
        Gallery_General::MakeTemplate("Gallery", L::Test, L::Menu, L::Menu),
    };
}

}  // namespace

void GameScene::Build() {
    BuildCameras();
    BuildFadeCover();
    engine::GameObject::Create("TouchController")->AddComponent<TouchController>();
    engine::GameObject::Create("Cars_Controller")->AddComponent<Cars_Controller>();
    engine::GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>();
    engine::GameObject::Create("AudioClipCollector")->AddComponent<AudioClipCollector>([](AudioClipCollector& c) {
        c.isLoadSoundFromAwake = true;
        c.isCollectLoadingSound = true;
    });
    // The fade controller is looked up at each call, so a changed fade time is picked up and the
    // default serves while there is no controller.
    AudioController::cameraFadeTime = [] {
        return CameraFadeController::instance ? CameraFadeController::instance->timeCameraFade : AudioController::kDefaultCameraFadeTime;
    };
    AudioController::Instance();  // reads the settings panel's switches, which may have just changed there
    engine::GameObject::Create("LevelPrefabController")->AddComponent<LevelPrefabController>([](LevelPrefabController& l) {
        l.isLoadFromAwake = true;
        l.startFrom = s_startLevel;
        l.list_GamesMainPrefabs = LevelTemplates();
    });
}

// Compares the template's name, not the enumerator's: "Gallery" selects LEVEL_TYPE::Test.
bool GameScene::SetStartLevel(const std::string& name) {
    for (const LevelTemplate& t : LevelTemplates()) {
        if (t.name != name) continue;
        s_startLevel = t.curentLevel;
        return true;
    }
    return false;
}

std::vector<std::string> GameScene::LevelNames() {
    std::vector<std::string> names;
    for (const LevelTemplate& t : LevelTemplates()) names.push_back(t.name);
    return names;
}

void GameScene::Register() { engine::SceneManager::RegisterScene(kBuildIndex, "Game", Build); }

}  // namespace game
