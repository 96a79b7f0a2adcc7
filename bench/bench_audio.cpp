// Sound effects: main-thread time of playing a cached effect and completing it, the completion's list
// removal running on its worker. Target: PlaySound plus its completion within 20 µs.
#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/internal/RoutineScheduler.h"
#include "game/presentation/AudioClipCollector.h"
#include "game/presentation/AudioController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using game::AudioController;
using game::SOUND_TYPE;

// The game scene's sound setup: every effect preloaded into the catalogue, the controller created.
struct SoundScene {
    SoundScene() {
        dir = std::filesystem::temp_directory_path() / ("carwash-bench-audio-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::PlayerPrefs::Open((dir / "prefs.sqlite").string());
        engine::Application::SetDataPath(CARWASH_ASSET_DIR);
        engine::AudioSystem::OpenSilent();
        engine::GameObject::Create("AudioClipCollector")->AddComponent<game::AudioClipCollector>([](game::AudioClipCollector& c) {
            c.isLoadSoundFromAwake = true;
            c.isCollectLoadingSound = true;
        });
        controller = AudioController::Instance();
        controller->PlayMusic(game::MUSIC_TYPE::MUSIC_BACK, 0.0f);  // music plays throughout, as in the game
        runner.Step();
    }
    ~SoundScene() {
        runner.Step();
        engine::AudioSystem::Close();
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    engine::HeadlessRunner runner{320, 240};
    AudioController* controller = nullptr;
};

// A button tap's sound, stopped at once: creation, start, completion, the worker's start and the
// end-of-frame destruction of the instance and its source.
void BM_PlaySoundAndComplete(benchmark::State& state) {
    SoundScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.controller->PlaySound(SOUND_TYPE::button));
        scene.controller->StopSound(SOUND_TYPE::button, 0.0f);
        engine::SceneManager::EndOfFrame();
        engine::RoutineScheduler::ResumeAll();  // drops the routines of the destroyed instance
    }
}
BENCHMARK(BM_PlaySoundAndComplete)->Unit(benchmark::kMicrosecond);

// The same inside whole frames, less the cost of a frame without it (BM_EmptyFrame).
void BM_FrameWithPlaySoundAndComplete(benchmark::State& state) {
    SoundScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.controller->PlaySound(SOUND_TYPE::button));
        scene.controller->StopSound(SOUND_TYPE::button, 0.0f);
        scene.runner.Step();
    }
}
BENCHMARK(BM_FrameWithPlaySoundAndComplete)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    SoundScene scene;
    for (auto _ : state) scene.runner.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// A one-shot that plays to its end: the frames it takes are timed too (button: 0.09 s, 6 frames).
void BM_OneShotToItsEnd(benchmark::State& state) {
    SoundScene scene;
    for (auto _ : state) {
        engine::Ref<game::PlaySoundClass> psc = scene.controller->PlaySound(SOUND_TYPE::button);
        while (psc) scene.runner.Step();
    }
}
BENCHMARK(BM_OneShotToItsEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
