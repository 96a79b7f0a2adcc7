/*
 * Fills the engine with many kinds of state, shuts it down in the middle of a run and checks that
 * the facades answer as they do at a process start. The second test looks at the other end: making
 * a runner must not throw away what was set up before it. The state lives behind static facades
 * shared by the whole process, so the fixture resets the engine context after each test.
 */
#include "engine/app/FrameLoop.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/internal/RoutineScheduler.h"
#include "engine/tween/Tween.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Its routine loops for ever, so one is sure to be waiting in the scheduler when the shutdown
// comes.
class Waiter : public Behaviour {
public:
    void Start() override { StartRoutine("wait", Wait()); }

private:
    Routine Wait() {
        for (;;) co_await WaitForSeconds{100.0f};
    }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void TearDown() override { EngineContext::Reset(); }
    testing_support::TempDir dir{"frameloop"};
};

// Shutdown ends the run and forgets it: every facade reads as in a new process, and what was stored
// is saved.
TEST_F(FrameLoopTest, ShutdownLeavesEveryFacadeAsNew) {
    // Read before anything changes it, because the expected value depends on the machine the test
    // runs on.
    const int localeLanguage = DeviceInfo::systemLanguage();
    const std::string prefsPath = dir.File("prefs.sqlite");
    PlayerPrefs::Open(prefsPath);
    PlayerPrefs::SetInt("kept", 5);
    AudioSystem::OpenSilent();
    {
        HeadlessRunner runner(640, 480, 0.1);
        Screen::SetDpi(320.0f);
        Screen::SetSafeArea({10, 10, 600, 400});
        Time::SetTimeScale(0.5f);
        GameObject* go = GameObject::Create("thing");
        go->SetTag("MainCamera");
        go->AddComponent<Camera>();
        go->AddComponent<Waiter>();
        go->AddComponent<BoxCollider2D>();
        // With one object in the active scene and one kept across loads, both scenes have
        // something to lose.
        GameObject::DontDestroyOnLoad(GameObject::Create("kept"));
        TweenParams p;
        p.to = {1, 0, 0};
        // Three steps of 0.1 s come nowhere near 100 s, so the tween is still running at shutdown.
        p.time = 100.0f;
        Tween::Start(go, p);
        Input::ReportPointer(0, Input::PointerAction::Down, {5, 5});
        runner.Step(3);
        Input::ReportPointer(1, Input::PointerAction::Down, {7, 7});  // still pending at shutdown
        bool queuedActionRan = false;
        MainThreadQueue::Enqueue([&] { queuedActionRan = true; });
        Application::Quit();
        Application::SetFocused(false);
        Application::SetUrlOpener([](const std::string&) {});
        // Picks a language that differs from the machine's: 16 when that is 15, otherwise 15. With
        // a fixed value the later check could pass although nothing was reset.
        DeviceInfo::SetSystemLanguage(localeLanguage == 15 ? 16 : 15);

        FrameLoop::Shutdown();
        EXPECT_EQ(EngineContext::StateCount(), 0u);
        EXPECT_FALSE(queuedActionRan);  // the run it belonged to is over
    }

    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // This is the default size, not the runner's 640 by 480, and the safe area spans its full
    // width again.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::dpi(), 160.0f);
    EXPECT_EQ(Screen::safeArea().width, 1280.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().size(), 0u);
    EXPECT_EQ(SceneManager::PersistentScene()->GetRootGameObjects().size(), 0u);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Tween::CountAll(), 0);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    EXPECT_EQ(Physics2D::colliderCount(), 0);
    // A pointer left in the queue would become a touch when a frame begins, so one is begun before
    // counting.
    Input::BeginFrame(0.1f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(DeviceInfo::systemLanguage(), localeLanguage);
    EXPECT_EQ(AudioSystem::backend(), AudioSystem::Backend::Closed);
    EXPECT_NE(PlayerPrefs::Path(), prefsPath);

    // The test never calls Save itself, so finding 5 in the reopened file means that the shutdown
    // wrote it.
    PlayerPrefs::Open(prefsPath);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 5);
}

// A runner starts from what its caller set up: a store opened before it stays the store.
TEST_F(FrameLoopTest, ARunnerKeepsWhatWasSetUpBeforeIt) {
    const std::string prefsPath = dir.File("prefs.sqlite");
    PlayerPrefs::Open(prefsPath);
    GameObject::Create("early");
    HeadlessRunner runner(320, 240);
    EXPECT_EQ(PlayerPrefs::Path(), prefsPath);
    // The runner works with the scene that already holds `early` and adds no root object of its
    // own.
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(Screen::width(), 320);
}

}  // namespace
