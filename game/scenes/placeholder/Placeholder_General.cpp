/*
 * Builds simple levels in code and handles their taps and back key. MakeTemplate only stores a
 * build function; when called, it makes an inactive level that LevelPrefabController then
 * activates. After the base class has faded the cover out, OnSceneStart opens the level to taps,
 * and a tap either completes it or, on the menu, loads the settings scene. The settings button is
 * a plain sprite and not a registered touch object, so it is hit-tested here.
 */
#include "game/scenes/placeholder/Placeholder_General.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/input/ButtonGeneral.h"
#include "game/input/TouchController.h"

namespace game {
namespace {

// Layout, world units (the screen is 2 high).
constexpr float kBackgroundSize = 8.0f;
constexpr float kTitleHeight = 0.22f;
constexpr float kHintHeight = 0.08f;
constexpr float kHintY = -0.6f;
// The menu's site button, in the top right corner: it opens the settings panel (scene 1) as the real
// menu will.
constexpr int kSettingsScene = 1;
constexpr float kSiteFromRight = 0.3f;
constexpr float kSiteY = 0.7f;
// At 540 pixels to a unit, a picture 540 pixels high takes half of the screen's 2 units.
constexpr float kInterfacePixelsPerUnit = 540.0f;

std::shared_ptr<engine::Sprite> BackgroundSprite(engine::Color c) {
    constexpr int kSteps = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSteps, kSteps);
    for (int y = 0; y < kSteps; ++y)
        for (int x = 0; x < kSteps; ++x) {
            // A soft vertical gradient, lighter at the top.
            const float k = 0.8f + 0.2f * static_cast<float>(y) / (kSteps - 1);
            // The factor k runs from 0.8 in row 0 to 1.0 in row 63; dividing by kSteps - 1 lets
            // the last row reach the full colour.
            texture->SetPixel(x, y, {c.r * k, c.g * k, c.b * k, 1.0f});
        }
    texture->Apply();
    // 64 pixels over 8 units gives 8 pixels per unit, and the centre pivot puts the square in the
    // middle of the level.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, kSteps, kSteps), {0.5f, 0.5f}, kSteps / kBackgroundSize);
}

void AddText(engine::GameObject* level, const std::string& text, float height, float y) {
    engine::GameObject* go = engine::GameObject::Create(text, level->transform());
    go->transform()->SetLocalPosition({0.0f, y, -0.1f});
    go->AddComponent<engine::TextRenderer>([&](engine::TextRenderer& t) {
        t.SetText(text);
        t.SetLineHeight(height);
        t.SetColor(engine::Color::white());
        t.SetSortingOrder(1);
    });
}

engine::SpriteRenderer* AddPicture(engine::Transform* parent, const std::string& path, int order) {
    auto* sr = engine::GameObject::Create(path, parent)->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.SetSortingOrder(order);
    });
    sr->SetSprite(engine::Resources::LoadSprite(path, kInterfacePixelsPerUnit));
    return sr;
}

// Places the button from the visible right edge, so its distance to that edge holds on any aspect
// ratio: at 16:9, with the camera at x 0, the edge is at about 1.78 and the button at 1.48.
// Without a main camera the edge counts as 0. The disc is returned because its bounds are the hit
// area.
engine::SpriteRenderer* AddSiteButton(engine::GameObject* level) {
    const engine::Camera* camera = engine::Camera::main();
    const float right = camera != nullptr ? camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}).x : 0.0f;
    engine::GameObject* go = engine::GameObject::Create("SiteButton", level->transform());
    go->transform()->SetLocalPosition({right - kSiteFromRight, kSiteY, -0.2f});
    engine::SpriteRenderer* disc = AddPicture(go->transform(), "settings/plate_blue", 2);
    AddPicture(go->transform(), "settings/icon_gear", 3);
    return disc;
}

}  // namespace

LevelTemplate Placeholder_General::MakeTemplate(const std::string& title, LEVEL_TYPE current, LEVEL_TYPE prev, LEVEL_TYPE next,
                                                engine::Color background) {
    LevelTemplate t;
    t.name = title;
    t.curentLevel = current;
    // Captures by value, since the function runs after MakeTemplate's arguments are gone.
    t.build = [=] {
        engine::GameObject* level = engine::GameObject::Create(title, nullptr, false);
        level->AddComponent<Placeholder_General>([&](Placeholder_General& c) {
            c.curentLevel = current;
            c.prevLevel = prev;
            c.nextLevel = next;
        });
        engine::GameObject* bg = engine::GameObject::Create("Background", level->transform());
        bg->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& sr) { sr.SetSprite(BackgroundSprite(background)); });
        AddText(level, title, kTitleHeight, 0.0f);
        AddText(level, "tap to go on", kHintHeight, kHintY);
        if (current == LEVEL_TYPE::Menu) {
            engine::SpriteRenderer* site = AddSiteButton(level);
            level->GetComponent<Placeholder_General>()->siteButton = site;
        }
        return level;
    };
    return t;
}

// A tap anywhere but on a button goes on, once the level is in and while no change is under way; a tap
// on the site button opens the settings panel instead.
void Placeholder_General::OnTouchSimple_Down(const std::vector<engine::Touch>& touches, int objectDownCount) {
    // GameInit sets levelToLoad to None and OnLevelComplete fills it, so it doubles as the sign of
    // a change under way. Without this test a second tap during the fade would start another
    // change.
    if (!m_started || levelToLoad != LEVEL_TYPE::None) return;
    if (IsOnSiteButton(touches)) {
        engine::SceneManager::LoadScene(kSettingsScene);
        return;
    }
    if (objectDownCount == 0) OnLevelComplete();
}

bool Placeholder_General::IsOnSiteButton(const std::vector<engine::Touch>& touches) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!siteButton || camera == nullptr) return false;
    for (const engine::Touch& t : touches) {
        // Only a touch that has just begun counts, so a finger held on the button does not open
        // the panel when another lands elsewhere.
        if (t.phase != engine::TouchPhase::Began) continue;
        const engine::Vector3 world = camera->ScreenToWorldPoint({t.position.x, t.position.y, 0.0f});
        if (siteButton->bounds().Contains2D(world.xy())) return true;
    }
    return false;
}

void Placeholder_General::OnSceneStart() {
    m_started = true;
    // Registering here, after the fade-out, keeps the buttons out of reach while the cover is
    // still clearing.
    if (TouchController* touches = TouchController::instance)
        for (ButtonGeneral* button : gameObject()->GetComponentsInChildren<ButtonGeneral>())
            if (button->script_TouchObject) touches->AddObject(button->script_TouchObject.get());
}

void Placeholder_General::Update() {
    // On the menu prevLevel is Exit, so this fades the screen and then quits.
    if (engine::Input::GetKeyDown("escape") || engine::Input::GetKeyDown("ac back")) OnBack();
}

}  // namespace game
