// Touch handling over a watch list of 1000 collider objects, and the watch-list worker's latency.
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/input/TouchController.h"
#include "game/input/TouchObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1000 objects over the screen

// A game scene with 1000 watched touch objects, each hit by its own small box collider.
class TouchBench {
public:
    TouchBench() : m_runner(std::make_unique<engine::HeadlessRunner>(1280, 720, 1.0 / 60.0)) {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
        controller = engine::GameObject::Create("touch")->AddComponent<game::TouchController>([](game::TouchController& t) {
            t.isUseMultitouch = true;
        });
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                const engine::Vector2 at{-1.7f + 3.4f * static_cast<float>(col) / (kColumns - 1), -0.95f + 1.9f * static_cast<float>(row) / (kRows - 1)};
                objects.push_back(MakeObject(at, true));
            }
        }
        for (game::TouchObject* obj : objects) controller->AddObject(obj);
        controller->WaitListOperations();
    }

    game::TouchObject* MakeObject(engine::Vector2 at, bool movable) {
        engine::GameObject* go = engine::GameObject::Create("obj");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& b) { b.SetSize({0.05f, 0.05f}); });
        return go->AddComponent<game::TouchObject>([&](game::TouchObject& t) {
            t.touchRegType = game::TouchObject::TOUCH_REGESTRATION_TYPE::collider2D;
            t.selfCollider2D = box;
            t.isCanMove = movable;
        });
    }

    engine::Vector2 ScreenOf(const game::TouchObject* obj) const { return camera->WorldToScreenPoint(obj->transform()->position()).xy(); }

    engine::Camera* camera = nullptr;
    game::TouchController* controller = nullptr;
    std::vector<game::TouchObject*> objects;

private:
    std::unique_ptr<engine::HeadlessRunner> m_runner;
};

// Two fingers hold two objects and move every frame: the frame's reading and moved handling.
void BM_TouchHeldAndMoving_1000(benchmark::State& state) {
    TouchBench bench;
    const engine::Vector2 a = bench.ScreenOf(bench.objects[10]);
    const engine::Vector2 b = bench.ScreenOf(bench.objects[700]);
    engine::Input::ReportPointer(0, engine::Input::PointerAction::Down, a);
    engine::Input::ReportPointer(1, engine::Input::PointerAction::Down, b);
    engine::Input::BeginFrame(1.0f / 60.0f);
    bench.controller->WatchUpdate();
    float step = 1.0f;
    for (auto _ : state) {
        step = -step;
        engine::Input::ReportPointer(0, engine::Input::PointerAction::Move, a + engine::Vector2{step, 0.0f});
        engine::Input::ReportPointer(1, engine::Input::PointerAction::Move, b + engine::Vector2{0.0f, step});
        engine::Input::BeginFrame(1.0f / 60.0f);
        bench.controller->WatchUpdate();
    }
    if (bench.controller->GetMovingObjectCount() != 2) state.SkipWithError("the fingers do not hold two objects");
}
BENCHMARK(BM_TouchHeldAndMoving_1000)->Unit(benchmark::kMicrosecond);

// One finger begins on an object: the hit test of all 1000 and the down dispatch.
void BM_TouchBegan_1000(benchmark::State& state) {
    TouchBench bench;
    engine::Touch touch;
    touch.fingerId = 0;
    touch.phase = engine::TouchPhase::Began;
    touch.position = bench.ScreenOf(bench.objects[512]);
    const std::vector<engine::Touch> began{touch};
    for (auto _ : state) bench.controller->OnTouch_Began(began);
    if (bench.objects[512]->GetTouchStruct(0, true) == nullptr) state.SkipWithError("the finger missed its object");
}
BENCHMARK(BM_TouchBegan_1000)->Unit(benchmark::kMicrosecond);

// A tap on one object: the began and the ended handling over all 1000, with the release of the
// objects the finger held.
void BM_TouchTap_1000(benchmark::State& state) {
    TouchBench bench;
    engine::Touch touch;
    touch.fingerId = 0;
    touch.position = bench.ScreenOf(bench.objects[512]);
    std::vector<engine::Touch> tap{touch};
    for (auto _ : state) {
        tap.front().phase = engine::TouchPhase::Began;
        bench.controller->OnTouch_Began(tap);
        tap.front().phase = engine::TouchPhase::Ended;
        bench.controller->OnTouch_Ended(tap);
    }
    if (bench.objects[512]->GetTouchStruct(0, false) == nullptr) state.SkipWithError("the finger missed its object");
}
BENCHMARK(BM_TouchTap_1000)->Unit(benchmark::kMicrosecond);

// From a watch-list request until the worker has carried it out, against a 1000-object list; the
// frame time at 60 frames per second is 16667 us.
void BM_WatchListRequestLatency(benchmark::State& state) {
    TouchBench bench;
    game::TouchObject* extra = bench.MakeObject({0.0f, 0.0f}, false);
    double worst = 0.0;
    bool add = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (add) {
            bench.controller->AddObject(extra);
        } else {
            bench.controller->RemoveObject(extra);
        }
        bench.controller->WaitListOperations();
        worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        add = !add;
    }
    state.counters["worst_us"] = worst;
    state.counters["worst_frames"] = worst / (1.0e6 / 60.0);
}
BENCHMARK(BM_WatchListRequestLatency)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
