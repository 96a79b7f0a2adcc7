#pragma once

#include "game/presentation/ThreadListRemove.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace game {

// Carries out list removals on a short-lived thread, so that a completion never waits for the list
// lock on the main loop. The thread starts with the first removal and ends once it has had nothing to
// do for a moment; removals that arrive meanwhile go to the running thread, since starting a thread
// costs far more main-thread time than handing it a task. The worker owns its thread: destroying the
// worker carries out what is still queued and joins it, so no thread outlives its owner.
class ListRemoveWorker {
public:
    static constexpr std::chrono::milliseconds kIdleEnd{100};

    ListRemoveWorker() = default;
    ~ListRemoveWorker();
    ListRemoveWorker(const ListRemoveWorker&) = delete;
    ListRemoveWorker& operator=(const ListRemoveWorker&) = delete;

    // Returns at once. When no thread can be started, the removal is done here instead (the list lock
    // is re-entrant, so this is safe inside a pass over the list).
    void Post(ThreadListRemove task);
    bool IsRunning();

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<ThreadListRemove> m_queue;
    std::thread m_thread;
    bool m_running = false;
    bool m_waiting = false;
    bool m_closing = false;
};

}  // namespace game
