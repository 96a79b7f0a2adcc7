#include "game/presentation/ListRemoveWorker.h"

#include "engine/core/Log.h"

#include <system_error>
#include <thread>

namespace game {

void ListRemoveWorker::Post(ThreadListRemove task) {
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_running) {
            m_queue.push_back(std::move(task));
            if (m_waiting) m_wake.notify_one();
            return;
        }
        try {
            m_queue.push_back(task);
            std::thread([self = shared_from_this()] { self->Loop(); }).detach();
            m_running = true;
            return;
        } catch (const std::system_error& e) {
            m_queue.pop_back();
            engine::Log::Warning("sound list: no removal thread ({}); removing on the main thread", e.what());
        }
    }
    task.Run();
}

bool ListRemoveWorker::IsRunning() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_running;
}

void ListRemoveWorker::Loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_queue.empty()) {
            m_waiting = true;
            const bool woken = m_wake.wait_for(lock, kIdleEnd, [this] { return !m_queue.empty(); });
            m_waiting = false;
            if (!woken) {
                m_running = false;  // under the mutex: a removal posted from now on starts a new thread
                return;
            }
        }
        ThreadListRemove task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task.Run();
        lock.lock();
    }
}

}  // namespace game
