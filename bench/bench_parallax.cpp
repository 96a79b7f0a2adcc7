// Five parallax layers with about 20 live items each, moving at their share of the common speed: one
// frame of the frame loop (no drawing), in which items leave, return to their pools and are placed again.
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Ease.h"
#include "game/presentation/ParalaxController.h"
#include "game/presentation/ParalaxItem.h"
#include "game/presentation/ParalaxLayer.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kLayers = 5;
// The 16:9 view of an orthographic size 1 is 3.556 units wide: 20 items of this width fill it.
constexpr float kItemWidth = 3.5556f / 20.0f;

// An item template: one sprite measured by its objectSizeGetter, as the game's scenery items are.
std::shared_ptr<const game::ObjectPoolPrefab> Prefab(const std::string& name, float height) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(18, 10), engine::Rect(0, 0, 18, 10), {0.5f, 0.5f},
                                         18.0f / kItemWidth);
    auto prefab = std::make_shared<game::ObjectPoolPrefab>();
    prefab->name = name;
    prefab->build = [name, sprite, height](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetLocalScale({1.0f, height, 1.0f});
        auto* sr = go->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) { s.SetSprite(sprite); });
        auto* osg = go->AddComponent<game::objectSizeGetter>([&](game::objectSizeGetter& o) { o.list_spritesRender.emplace_back(sr); });
        go->AddComponent<game::ParalaxItem>([&](game::ParalaxItem& item) { item.script_objectSizeGetter = osg; });
        return go;
    };
    return prefab;
}

class ParallaxBench {
public:
    ParallaxBench() : m_runner(1280, 720, 1.0 / 60.0) {
        game::UsefulFeatures::ResetKeptValues();
        engine::Random::InitState(1);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
        controller = engine::GameObject::Create("paralax")->AddComponent<game::ParalaxController>();
        for (int i = 0; i < kLayers; ++i) {
            engine::GameObject* go = engine::GameObject::Create("layer" + std::to_string(i), controller->transform());
            go->transform()->SetLocalPosition({0.0f, -0.8f + 0.4f * static_cast<float>(i), 0.0f});
            auto* layer = go->AddComponent<game::ParalaxLayer>([&](game::ParalaxLayer& l) {
                l.prefabObjectList = {Prefab("low", 1.0f), Prefab("high", 2.0f)};
                l.firstIemGenerationPosition = game::ParalaxLayer::ITEM_START_POSITION::start;
                l.speedKoef = 0.2f * static_cast<float>(i + 1);
            });
            controller->list_ParalaxLayer.emplace_back(layer);
        }
        controller->Init();
        controller->SetSpeed(-2.0f, 0.0f, engine::EaseType::linear);
        m_runner.Step(120);  // every layer has recycled its first items
    }
    ~ParallaxBench() { game::UsefulFeatures::ResetKeptValues(); }

    void Frame() { m_runner.Step(); }
    double LiveItems() const {
        std::size_t live = 0;
        for (const auto& layer : controller->list_ParalaxLayer) live += layer->List_ParalaxItem().size();
        return static_cast<double>(live);
    }

    game::ParalaxController* controller = nullptr;

private:
    engine::HeadlessRunner m_runner;
};

void BM_ParallaxFrame5x20(benchmark::State& state) {
    ParallaxBench bench;
    double live = 0.0;
    for (auto _ : state) {
        bench.Frame();
        live += bench.LiveItems();
    }
    state.counters["live_items"] = live / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParallaxFrame5x20)->Unit(benchmark::kMicrosecond);

// The same scene standing still: what the frame loop itself costs over these 110 objects.
void BM_ParallaxFrame5x20Standing(benchmark::State& state) {
    ParallaxBench bench;
    bench.controller->SetSpeed(0.0f, 0.0f, engine::EaseType::linear);
    bench.Frame();  // the speed tween reaches 0
    for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_ParallaxFrame5x20Standing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
