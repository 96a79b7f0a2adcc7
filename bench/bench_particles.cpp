// 2000 live particles: one update of the system, and one headless frame drawing them. Heap allocations
// are counted by replacing operator new, to show that a warmed-up system allocates nothing.
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/SoftwareCanvas.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because operator new can be called from more than one thread.
std::atomic<long> g_allocations{0};
}

// Replaces the global operator new for the whole program, so allocations by the engine and the
// benchmark library are counted too. A size of 0 asks for one byte, since malloc(0) may return
// null, which would be taken here for a lack of memory.
void* operator new(std::size_t size) {
    // Relaxed order is enough: only the total matters, and no other data is published through it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Both forms must use free, because the memory came from malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fountain that keeps about 2000 particles alive: 2000 a second, living about a second.
engine::ParticleSystem* Fountain() {
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100.0f);
    engine::GameObject* go = engine::GameObject::Create("fountain");
    return go->AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& ps) {
        // The steady count stays below this cap: even if each particle lived the longest 1.1 s,
        // 2000 a second would give 2200.
        ps.SetMaxParticles(2500);
        ps.SetRateOverTime(2000.0f);
        ps.SetStartLifetime({0.9f, 1.1f});
        ps.SetStartSpeed({1.0f, 2.0f});
        ps.SetStartSize({0.02f, 0.05f});
        ps.SetSpread(30.0f);
        ps.SetShapeRadius(0.1f);
        ps.SetGravity({0.0f, -3.0f});
        ps.SetSimulationSpace(engine::ParticleSystemSimulationSpace::World);
        ps.SetSizeOverLifetime(engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.3f));
        ps.SetAlphaOverLifetime(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
        ps.SetColorOverLifetime(engine::Color::white(), {0.4f, 0.7f, 1.0f, 1.0f});
        ps.SetSprite(sprite);
    });
}

// Runs 90 steps of 1/60 s, or 1.5 s, which is longer than the longest lifetime of 1.1 s, so
// particles are already dying as fast as they are born. The fixed seed starts each run from the
// same random sequence.
void WarmUp(engine::ParticleSystem* ps) {
    engine::Random::InitState(1);
    for (int i = 0; i < 90; ++i) ps->Simulate(kFrame);
}

void BM_ParticleUpdate2000(benchmark::State& state) {
    engine::HeadlessRunner runner(1280, 720);
    engine::ParticleSystem* ps = Fountain();
    WarmUp(ps);
    long live = 0;
    for (auto _ : state) {
        ps->Simulate(kFrame);
        // Summed per iteration and divided below, because the number alive varies a little from
        // frame to frame.
        live += ps->particleCount();
    }
    state.counters["live"] = static_cast<double>(live) / static_cast<double>(state.iterations());
    // Counted apart from the timed loop, which the benchmark library itself may allocate in.
        const long before = g_allocations.load();
    // 600 steps are 10 s of simulated time, so the whole set of particles is replaced several
    // times while allocations are counted.
    for (int i = 0; i < 600; ++i) ps->Simulate(kFrame);
    state.counters["allocs_in_600_frames"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_ParticleUpdate2000)->Unit(benchmark::kMicrosecond);

void BM_ParticleDraw2000(benchmark::State& state) {
    engine::HeadlessRunner runner(1280, 720);
    engine::GameObject* cam = engine::GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
    engine::ParticleSystem* ps = Fountain();
    WarmUp(ps);
    engine::SoftwareCanvas canvas(1280, 720);
    // Only drawing is timed. The loop makes no Simulate call, so the particles drawn are those
    // left by the warm-up.
    for (auto _ : state) canvas.Render();
    state.counters["live"] = ps->particleCount();
}
BENCHMARK(BM_ParticleDraw2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
