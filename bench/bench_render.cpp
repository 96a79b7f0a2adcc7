// A headless software render of a 1280x720 frame with 200 sprites.
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/SoftwareCanvas.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Red rises with x and green with y. Pixels where x + y is a multiple of 7, such as (3, 4), are
// half transparent, so the renderer meets both opaque and blended pixels.
std::shared_ptr<engine::Texture2D> Picture(int size) {
    auto t = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            t->SetPixel(x, y, {x / static_cast<float>(size), y / static_cast<float>(size), 0.5f, (x + y) % 7 == 0 ? 0.5f : 1.0f});
    t->Apply();
    return t;
}

void BM_SoftwareRender200Sprites(benchmark::State& state) {
    engine::HeadlessRunner runner(1280, 720);
    engine::GameObject* camGo = engine::GameObject::Create("cam");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
    // The fixed seed gives each run the same layout.
    engine::Random::InitState(7);
    // 128 px pictures drawn state.range(1) screen pixels wide (the screen is 2 units, 720 px, high).
    auto texture = Picture(128);
    const float onScreen = static_cast<float>(state.range(1));
    // The last argument is pixels per unit. One unit covers 360 screen pixels, so for 96 px it is
    // 128 * 360 / 96 = 480, and the sprite is 128 / 480 = 0.267 units, or 96 pixels, wide.
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 128, 128), {0.5f, 0.5f}, 128.0f * 360.0f / onScreen);
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("sprite");
        go->transform()->SetPosition({engine::Random::Range(-1.7f, 1.7f), engine::Random::Range(-0.9f, 0.9f), 0.0f});
        // The random number is drawn even when range(0) is 0 and cancels it, so rotated and
        // upright runs place their sprites at the same positions.
        go->transform()->SetLocalRotationZ(static_cast<float>(state.range(0)) * engine::Random::Range(0.0f, 360.0f));
        go->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& sr) {
            sr.SetSprite(sprite);
            sr.SetSortingOrder(i % 5);
        });
    }
    // One engine frame runs before timing, so the loop measures drawing alone.
    runner.Step();
    engine::SoftwareCanvas canvas(1280, 720);
    for (auto _ : state) canvas.Render();
}
// 96 px is a typical item; 346 px sprites cover the screen 26 times over.
BENCHMARK(BM_SoftwareRender200Sprites)->ArgsProduct({{0, 1}, {96, 346}})->ArgNames({"rotated", "px"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
