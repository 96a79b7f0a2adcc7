#include "sdk/settings/SettingsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "sdk/settings/SettingsParts.h"
#include "sdk/settings/TavikSetting.h"
#include "sdk/settings/ViewLanguage.h"
#include "sdk/settings/ViewLanguageBuilder.h"
#include "sdk/settings/ViewMain.h"
#include "sdk/settings/ViewMainBuilder.h"
#include "sdk/settings/ViewParentControl.h"
#include "sdk/settings/ViewParentControlBuilder.h"
#include "sdk/settings/ViewPolicyAndTerms.h"
#include "sdk/settings/ViewPolicyAndTermsBuilder.h"

namespace tavik::setting {
namespace {

using P = SettingsParts;

// Layout: the camera sits 10 units in front of the panel; the fader lies just in front of its near plane
// and covers the widest screen.
constexpr float kCameraZ = -10.0f;
constexpr float kBackdropZ = 1.0f;
constexpr float kBackdropPixelsPerUnit = 270.0f;  // drawn at half the size it is shown
constexpr float kFaderZ = -9.0f;
constexpr float kFaderSize = 6.0f;
constexpr int kBackdropOrder = -100;
constexpr int kFaderOrder = 30000;
const engine::Color kSky = engine::Color::FromBytes(0x8E, 0xD8, 0xF8);

void BuildCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0.0f, 0.0f, kCameraZ});
    go->AddComponent<engine::Camera>([](engine::Camera& c) {
        c.SetOrthographicSize(1.0f);
        c.SetBackgroundColor(kSky);
    });
}

// The backdrop fills the screen's height and is cut at the sides of narrower screens.
void BuildBackdrop() {
    auto* sr = P::Node("Backdrop", nullptr, {0.0f, 0.0f, kBackdropZ})->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.SetSortingOrder(kBackdropOrder);
    });
    sr->SetSprite(engine::Resources::LoadSprite("settings/backdrop", kBackdropPixelsPerUnit));
}

engine::SpriteRenderer* BuildFader() {
    engine::SpriteRenderer* fader = P::Solid(nullptr, {0.0f, 0.0f, kFaderZ}, {kFaderSize, kFaderSize}, engine::Color::black(), kFaderOrder);
    fader->gameObject()->SetActive(false);
    return fader;
}

}  // namespace

void SettingsScene::Build() {
    BuildCamera();
    BuildBackdrop();
    ViewParentControl* gate = ViewParentControlBuilder::Build();
    ViewPolicyAndTerms* policy = ViewPolicyAndTermsBuilder::Build();
    ViewLanguage* language = ViewLanguageBuilder::Build();
    ViewMain* main = ViewMainBuilder::Build(gate, policy, language);
    engine::SpriteRenderer* fader = BuildFader();
    // Last: its creation opens the panel.
    engine::GameObject::Create("TavikSetting")->AddComponent<TavikSetting>([&](TavikSetting& t) {
        t.mc_main = main;
        t.mh_fader = fader;
    });
}

void SettingsScene::Register() { engine::SceneManager::RegisterScene(kBuildIndex, "Settings", Build); }

}  // namespace tavik::setting
