/*
 * Passes list removals from the posting thread to a single background thread through a queue
 * guarded by m_mutex. m_running, read and written under that mutex, tells Post whether a loop is
 * there to take the task or a new thread is needed. Tasks run with the mutex released.
 */
#include "game/presentation/ListRemoveWorker.h"

#include "engine/core/Log.h"

#include <system_error>

namespace game {

ListRemoveWorker::~ListRemoveWorker() {
    {
        // Set under the mutex so that the loop cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_closing = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void ListRemoveWorker::Post(ThreadListRemove task) {
    std::thread ended;
    bool started = false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_running) {
            m_queue.push_back(std::move(task));
            // A loop that is busy with a task needs no wake-up, because it looks at the queue
            // again before it waits.
            if (m_waiting) m_wake.notify_one();
            return;
        }
        // The last thread has left its loop; it is joined below, outside the lock it may still release.
        ended = std::move(m_thread);
        try {
            // Copied, not moved: if the thread cannot start, the task is still needed for the
            // direct run below.
            m_queue.push_back(task);
            // The new thread blocks on m_mutex until this scope ends, so m_running is already true
            // when its loop begins.
            m_thread = std::thread([this] { Loop(); });
            m_running = started = true;
        } catch (const std::system_error& e) {
            // Takes the task back out, or a later thread would run it a second time.
            m_queue.pop_back();
            engine::Log::Warning("sound list: no removal thread ({}); removing on the main thread", e.what());
        }
    }
    if (ended.joinable()) ended.join();
    if (!started) task.Run();
}

bool ListRemoveWorker::IsRunning() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_running;
}

void ListRemoveWorker::Loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_queue.empty()) {
            if (m_closing) break;
            m_waiting = true;
            const bool woken = m_wake.wait_for(lock, kIdleEnd, [this] { return !m_queue.empty() || m_closing; });
            m_waiting = false;
            // False means the idle time passed with nothing queued and no closing, so the thread
            // leaves with an empty queue.
            if (!woken) break;
            continue;
        }
        ThreadListRemove task = std::move(m_queue.front());
        m_queue.pop_front();
        // Released during the run, so Post never waits for a removal that is itself waiting for
        // the list lock.
        lock.unlock();
        task.Run();
        lock.lock();
    }
    m_running = false;  // under the mutex: a removal posted from now on starts a new thread
}

}  // namespace game
