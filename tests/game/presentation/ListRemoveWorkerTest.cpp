#include "game/presentation/ListRemoveWorker.h"

#include "engine/core/EngineContext.h"

#include "tests/game/presentation/AudioScene.h"

#include <filesystem>
#include <iterator>
#include <thread>

using namespace game;

namespace {

using ListRemoveWorkerTest = AudioScene;

// The threads of the process now. A first thread is started and joined once beforehand, because a
// sanitizer's runtime starts a helper thread of its own with the first thread of the program.
std::size_t ThreadCount() {
    static const bool warmedUp = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)warmedUp;
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// The removal thread belongs to its worker, which goes with the controller when the engine shuts down:
// by then every removal handed to it has been carried out and the thread has been joined.
TEST_F(ListRemoveWorkerTest, ShutdownCarriesOutTheQueuedRemovalsAndJoinsTheThread) {
    const std::size_t threadsBefore = ThreadCount();
    const auto lock = AC()->_lock;
    const auto list = AC()->list_PlaySound;
    {
        // Held so that the removals queue up behind it.
        std::lock_guard<std::recursive_mutex> guard(*lock);
        for (int i = 0; i < 20; ++i) AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
        AC()->StopAll();
        ASSERT_TRUE(AC()->removeWorker->IsRunning());
    }
    engine::EngineContext::Reset();
    EXPECT_EQ(AudioController::instance, nullptr);
    {
        std::lock_guard<std::recursive_mutex> guard(*lock);
        EXPECT_TRUE(list->empty());
    }
    EXPECT_EQ(ThreadCount(), threadsBefore);
}

// Letting go of a worker right after handing it removals leaves no thread behind.
TEST_F(ListRemoveWorkerTest, DestroyingTheWorkerJoinsItsThread) {
    const std::size_t threadsBefore = ThreadCount();
    auto worker = std::make_shared<ListRemoveWorker>();
    auto lock = std::make_shared<std::recursive_mutex>();
    auto list = std::make_shared<ThreadListRemove::List>();
    for (int i = 0; i < 3; ++i) worker->Post(ThreadListRemove(lock, list, nullptr));
    worker.reset();
    EXPECT_EQ(ThreadCount(), threadsBefore);
}

}  // namespace
