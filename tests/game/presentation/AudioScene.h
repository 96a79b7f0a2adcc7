#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/config/ConfigGames.h"
#include "game/config/ConfigMain.h"
#include "game/presentation/AudioClipCollector.h"
#include "game/presentation/AudioController.h"
#include "tests/game/presentation/ConfigSwitches.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

// A headless scene with the game's own sounds, the silent audio backend, a store of its own and the
// sound catalogue, as the game scene has them; the switches start as in a new process.
class AudioScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::PlayerPrefs::Open((dir / "prefs.sqlite").string());
        engine::Application::SetDataPath(CARWASH_ASSET_DIR);
        engine::AudioSystem::OpenSilent();
        ResetSwitches();
        MakeCatalogue(true, false);
    }

    void TearDown() override {
        engine::EngineContext::Reset();  // unloads the scene
        ResetSwitches();
        game::AudioController::cameraFadeTime = nullptr;
    }

    static void ResetSwitches() { testing_support::ResetConfigSwitches(); }

    game::AudioClipCollector* MakeCatalogue(bool collect, bool loadFromAwake) {
        return engine::GameObject::Create("AudioClipCollector")->AddComponent<game::AudioClipCollector>([&](game::AudioClipCollector& c) {
            c.isCollectLoadingSound = collect;
            c.isLoadSoundFromAwake = loadFromAwake;
        });
    }

    game::AudioController* AC() { return game::AudioController::Instance(); }

    void Step(int frames = 1) { runner->Step(frames); }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    // What is on the controller's list now, dead entries included.
    std::size_t ListSize() {
        game::AudioController* ac = AC();
        std::lock_guard<std::recursive_mutex> guard(*ac->_lock);
        return ac->List_PlaySound().size();
    }
    // Waits for the removal workers until the list has `size` entries; false when it never gets there.
    bool WaitForListSize(std::size_t size) {
        for (int i = 0; i < 10000; ++i) {  // about ten seconds: room for a loaded machine
            if (ListSize() == size) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ListSize() == size;
    }
    int SourceCount() { return static_cast<int>(AC()->gameObject()->GetComponents<engine::AudioSource>().size()); }

    testing_support::TempDir m_temp{"audio-scene"};
    const std::filesystem::path dir = m_temp.path();
    std::unique_ptr<engine::HeadlessRunner> runner = std::make_unique<engine::HeadlessRunner>(320, 240, kFrame);
};
