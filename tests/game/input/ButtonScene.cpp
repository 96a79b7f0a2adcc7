/*
 * Builds the scene and the buttons that the button tests press. SetUp makes the touch world first
 * and then opens the store, the assets and the silent audio inside it. MakeRoot gives a button's
 * object its collider, touch object and, if asked for, the show/hide parts; Build then wires the
 * button to them, adds the press and idle children, and initialises it. Every click is written to
 * the button's record, which the fixture owns until TearDown.
 */
#include "ButtonScene.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/presentation/AudioClipCollector.h"
#include "game/presentation/AudioController.h"
#include "game/presentation/ObjectPosition.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"
#include "tests/game/presentation/ConfigSwitches.h"

namespace button_test {

// The switches and kept values are static and outlive a scene, so they are reset here as well as
// in TearDown; a test then does not depend on what ran before it.
void ButtonScene::SetUp() {
    testing_support::ResetConfigSwitches();
    game::UsefulFeatures::ResetKeptValues();
    world = std::make_unique<touch_test::TouchWorld>();
    engine::PlayerPrefs::Open(dir.File("prefs.sqlite"));
    engine::Application::SetDataPath(CARWASH_ASSET_DIR);
    engine::AudioSystem::OpenSilent();
    engine::GameObject::Create("AudioClipCollector")->AddComponent<game::AudioClipCollector>([](game::AudioClipCollector& c) {
        c.isCollectLoadingSound = true;
    });
}

void ButtonScene::TearDown() {
    buttons.clear();
    world.reset();  // the engine's reset, which also closes the store
    testing_support::ResetConfigSwitches();
    game::UsefulFeatures::ResetKeptValues();
}

engine::GameObject* ButtonScene::MakeRoot(const ButtonSetup& setup) {
    engine::GameObject* root = engine::GameObject::Create("button");
    root->transform()->SetPosition({setup.at.x, setup.at.y, 0.0f});
    auto* box = root->AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& b) { b.SetSize({0.4f, 0.4f}); });
    root->AddComponent<game::TouchObject>([&](game::TouchObject& t) {
        t.touchRegType = game::TouchObject::TOUCH_REGESTRATION_TYPE::collider2D;
        t.selfCollider2D = box;
        t.objectEventReceiver = root;
    });
    // Each part needs the one before it: the position takes its size from the getter, and the
    // animation moves between the places the position gives.
    if (setup.showHide) {
        auto* size = root->AddComponent<game::objectSizeGetter>([&](game::objectSizeGetter& o) {
            o.objectType = game::objectSizeGetter::OBJECT_TYPE::boxCollider2D;
            o.list_boxColliders2D.emplace_back(box);
        });
        auto* position = root->AddComponent<game::ObjectPosition>([&](game::ObjectPosition& p) {
            p.script_objectSizeGetter = size;
            p.hideMarginType = game::ObjectPosition::MARGIN_TYPE::Top;
            p.startVisibleType = game::ObjectPosition::VISIBLE_TYPE::hide;
        });
        root->AddComponent<game::ObjectAnimation>([&](game::ObjectAnimation& a) {
            a.script_ObjectPosition = position;
            a.showStruct.speedValue = 0.5f;
            a.hideStruct.speedValue = 0.5f;
        });
    }
    return root;
}

Button& ButtonScene::Build(game::ButtonGeneral* button, const ButtonSetup& setup) {
    // The records are held by pointer, so this reference, which the click callback keeps, stays
    // valid when the vector grows for another button.
    Button& made = *buttons.emplace_back(std::make_unique<Button>());
    engine::GameObject* root = button->gameObject();
    made.button = button;
    made.touch = root->GetComponent<game::TouchObject>();
    // Null without a show/hide animation, and the button is then given null too.
    made.showHide = root->GetComponent<game::ObjectAnimation>();
    button->script_TouchObject = made.touch;
    button->script_ObjectAnimation = made.showHide;
    button->clickType = setup.clickType;
    button->soundTypeTap = game::SOUND_TYPE::button;
    // Without a press animation there is no container, and a request for an idle animation has no
    // effect.
    if (setup.press) {
        engine::GameObject* container = engine::GameObject::Create("container", root->transform());
        made.container = container->transform();
        if (setup.idle) {
            // As a child of the container, the idle object has a scale of its own, so breathing
            // and pressing do not overwrite each other.
            engine::GameObject* idle = engine::GameObject::Create("idle", container->transform());
            made.idle = idle->AddComponent<game::ButtonGeneral_IdleAnimation>(
                [&](game::ButtonGeneral_IdleAnimation& i) { i.idleTransform = idle->transform(); });
        }
        made.press = container->AddComponent<game::ButtonGeneral_Animation>([&](game::ButtonGeneral_Animation& a) {
            a.containerTransform = container->transform();
            a.touchDownCurve = setup.touchDownCurve;
            a.script_IdleAnimation = made.idle;
        });
        button->script_Animation = made.press;
    }
    button->OnButtonsGeneral_Click = [this, &made](game::ButtonGeneral*) {
        ++made.clicks;
        made.tapSoundsAtClick = TapSounds();
    };
    button->Init();
    // A button with a show/hide animation starts hidden, so its touch object is not added here.
    if (!setup.showHide) world->controller->AddObject(made.touch);
    world->controller->WaitListOperations();
    return made;
}

// Down and up need a frame each, so that the controller sees the touch before it ends. A click on
// release has been counted by the time this returns.
void ButtonScene::Tap(engine::Vector2 at) {
    world->Down(0, at);
    world->Frame();
    world->Up(0, at);
    world->Frame();
}

std::size_t ButtonScene::TapSounds() const {
    game::AudioController* audio = game::AudioController::instance;
    // Without an audio controller no tap sound has been asked for, which counts as 0.
    return audio != nullptr ? audio->GetPlaySoundClass(game::SOUND_TYPE::button).size() : 0u;
}

}  // namespace button_test
