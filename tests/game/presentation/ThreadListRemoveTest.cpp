#include "game/presentation/ThreadListRemove.h"

#include "tests/game/presentation/AudioScene.h"

#include <random>

using namespace game;

namespace {

using ThreadListRemoveTest = AudioScene;

// The removal rule itself, without threads: the instance goes, and so does any entry whose component
// has already been destroyed; live entries stay.
TEST_F(ThreadListRemoveTest, RemovesItsInstanceAndDeadEntriesOnly) {
    auto lock = std::make_shared<std::recursive_mutex>();
    auto list = std::make_shared<ThreadListRemove::List>();
    engine::GameObject* go = engine::GameObject::Create("sounds");
    auto* a = go->AddComponent<PlaySoundClass>();
    auto* b = go->AddComponent<PlaySoundClass>();
    auto* dead = go->AddComponent<PlaySoundClass>();
    *list = {a, dead, b};
    engine::Object::Destroy(dead);
    Step();
    ThreadListRemove(lock, list, a).Run();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().get(), b);

    // A late worker whose instance is gone by now must leave a live instance alone.
    engine::Ref<PlaySoundClass> gone = go->AddComponent<PlaySoundClass>();
    engine::Object::Destroy(gone.get());
    Step();
    ThreadListRemove(lock, list, gone).Run();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().get(), b);
}

// The worker ends when it has been idle for a moment, and the next completion starts a new one.
TEST_F(ThreadListRemoveTest, WorkerEndsWhenIdleAndStartsAgainForTheNextRemoval) {
    AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    AC()->StopAll();
    EXPECT_TRUE(WaitForListSize(0));
    const auto worker = AC()->removeWorker;
    bool ended = false;
    for (int i = 0; i < 1000 && !ended; ++i) {  // up to 100 idle periods: room for a loaded machine
        std::this_thread::sleep_for(ListRemoveWorker::kIdleEnd / 10);
        ended = !worker->IsRunning();
    }
    EXPECT_TRUE(ended);
    AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    EXPECT_EQ(ListSize(), 1u);
    AC()->StopAll();
    EXPECT_TRUE(WaitForListSize(0));
}

// Many instances complete every frame while the main thread queries, fades and stops: the workers and
// the passes meet only under the lock (ThreadSanitizer checks this), and the list drains.
TEST_F(ThreadListRemoveTest, CompletionsDuringPassesDrainTheList) {
    const SOUND_TYPE kinds[] = {SOUND_TYPE::button, SOUND_TYPE::beep, SOUND_TYPE::washing_wisp, SOUND_TYPE::autowash};
    std::mt19937 random(7);
    for (int frame = 0; frame < 180; ++frame) {
        for (int i = 0; i < 4; ++i) AC()->PlaySound(kinds[random() % 4]);
        AC()->PlaySoundLoop(kinds[random() % 4], 0.1f, frame % 3);
        AC()->StopSound(SOUND_TYPE::ALL, 0.0f, (frame + 1) % 3);
        AC()->SetSoundVolume(SOUND_TYPE::ALL, "load", 0.5f);
        if (frame % 20 == 0) AC()->FadeAll(FADE_TYPE::fadeOut, 0.05f);
        if (frame % 20 == 10) AC()->FadeAll(FADE_TYPE::fadeIn, 0.05f);
        EXPECT_LE(AC()->GetPlaySoundClass(AUDIO_TYPE::none).size(), ListSize());
        Step();
    }
    AC()->StopAll();
    Step();
    EXPECT_EQ(SourceCount(), 0);
    EXPECT_TRUE(WaitForListSize(0));
}

// Workers that are still on their way when the scene unloads find the list they share, not a dead
// controller.
TEST_F(ThreadListRemoveTest, WorkersOutliveTheControllerOfAnUnloadedScene) {
    for (int i = 0; i < 40; ++i) AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    const auto lock = AC()->_lock;
    const auto list = AC()->list_PlaySound;
    AC()->StopAll();
    runner.reset();  // the controller goes now, its workers may not have run yet
    EXPECT_EQ(AudioController::instance, nullptr);
    bool drained = false;
    for (int i = 0; i < 2000 && !drained; ++i) {
        {
            std::lock_guard<std::recursive_mutex> guard(*lock);
            drained = list->empty();
        }
        if (!drained) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(drained);
}

}  // namespace
