// One frame of a screen of 50 breathing buttons, each shown and watched by the touch controller. The buttons
// are hit by their disc sprite (collider:0) or by a box collider (collider:1), which adds the physics
// world's fixed step over 50 sensor bodies to the frame.
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "game/input/ButtonGeneral.h"
#include "game/input/ButtonGeneral_Animation.h"
#include "game/input/ButtonGeneral_IdleAnimation.h"
#include "game/input/TouchController.h"
#include "game/presentation/ObjectAnimation.h"
#include "game/presentation/ObjectPosition.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 5;

std::shared_ptr<engine::Sprite> Disc() {
    static const auto texture = std::make_shared<engine::Texture2D>(25, 25);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 25, 25), {0.5f, 0.5f}, 100.0f);
}

// A button as a level template builds one: collider, touch object, show/hide placement and animation on
// the root; the press animation on a container child, the idle animation on a child of that.
void MakeButton(engine::Vector2 at, bool collider) {
    engine::GameObject* root = engine::GameObject::Create("button");
    root->transform()->SetPosition(at);
    engine::BoxCollider2D* box = nullptr;
    engine::SpriteRenderer* disc = nullptr;
    if (collider) box = root->AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& b) { b.SetSize({0.25f, 0.25f}); });
    else disc = root->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& sr) { sr.SetSprite(Disc()); });
    auto* touch = root->AddComponent<game::TouchObject>([&](game::TouchObject& t) {
        t.touchRegType = collider ? game::TouchObject::TOUCH_REGESTRATION_TYPE::collider2D : game::TouchObject::TOUCH_REGESTRATION_TYPE::spriteRenderer;
        t.selfCollider2D = box;
        t.selfSpriteRenderer = disc;
        t.objectEventReceiver = root;
    });
    auto* position = root->AddComponent<game::ObjectPosition>();
    auto* showHide = root->AddComponent<game::ObjectAnimation>([&](game::ObjectAnimation& a) { a.script_ObjectPosition = position; });
    engine::GameObject* container = engine::GameObject::Create("container", root->transform());
    engine::GameObject* idleObject = engine::GameObject::Create("idle", container->transform());
    auto* idle = idleObject->AddComponent<game::ButtonGeneral_IdleAnimation>([&](game::ButtonGeneral_IdleAnimation& i) {
        i.idleTransform = idleObject->transform();
        i.idleSideStart = game::ButtonGeneral_IdleAnimation::IDLE_SIDE::center;
    });
    auto* press = container->AddComponent<game::ButtonGeneral_Animation>([&](game::ButtonGeneral_Animation& a) {
        a.containerTransform = container->transform();
        a.script_IdleAnimation = idle;
    });
    auto* button = root->AddComponent<game::ButtonGeneral>([&](game::ButtonGeneral& b) {
        b.script_TouchObject = touch;
        b.script_ObjectAnimation = showHide;
        b.script_Animation = press;
    });
    button->Init();  // shown where it stands: registered, and breathing from the centre
}

void BM_FrameWith50BreathingButtons(benchmark::State& state) {
    engine::HeadlessRunner runner(1280, 720);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
    auto* controller = engine::GameObject::Create("touch")->AddComponent<game::TouchController>();
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            MakeButton({-1.5f + 3.0f * static_cast<float>(col) / (kColumns - 1), -0.8f + 1.6f * static_cast<float>(row) / (kRows - 1)},
                       state.range(0) != 0);
    controller->WaitListOperations();
    runner.Step(2);
    for (auto _ : state) runner.Step();
    state.counters["tweens"] = engine::Tween::CountAll();
    state.counters["watched"] = static_cast<double>(controller->list_WatchTouchObject.size());
}
BENCHMARK(BM_FrameWith50BreathingButtons)->ArgName("collider")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
