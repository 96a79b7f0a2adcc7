// One frame of 1000 objects, each with a running tween and a waiting routine.
#include "engine/app/FrameLoop.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Behaviour.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace {

// Gives an object a routine that is nearly always waiting: each wait lasts 1000 seconds, so the
// measured frames carry the cost of a suspended routine rather than of resuming it.
class Waiter : public engine::Behaviour {
public:
    void Start() override { StartRoutine("wait", Loop()); }

private:
    engine::Routine Loop() {
        for (;;) co_await engine::WaitForSeconds{1000.0f};
    }
};

void BM_FrameWith1000TweensAndRoutines(benchmark::State& state) {
    engine::HeadlessRunner runner(1280, 720);
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("item");
        go->AddComponent<Waiter>();
        engine::TweenParams p;
        p.type = engine::TweenType::Position;
        p.to = {5.0f, 3.0f, 0.0f};
        p.time = 2.0f;
        // Going back and forth keeps the tween running past its 2 seconds, however many frames the
        // benchmark asks for.
        p.loop = engine::LoopType::pingPong;
        engine::Tween::Start(go, p);
    }
    // These two frames keep the start-up work of the new objects out of the timing.
    runner.Step(2);
    for (auto _ : state) runner.Step();
    state.counters["tweens"] = engine::Tween::CountAll();
}
BENCHMARK(BM_FrameWith1000TweensAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
