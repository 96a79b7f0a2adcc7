/*
 * Queues changes to the watch list and carries them out on a thread of its own. Callers push under
 * m_mutex and wake the loop, which applies one request at a time under the watch-list lock. Two
 * running counts, requested and applied, let a caller wait for its own requests.
 */
#include "game/input/TouchController_ListWorker.h"

namespace game {

TouchController_ListWorker::TouchController_ListWorker(std::recursive_mutex& watchLock, Apply apply)
    : m_watchLock(watchLock), m_apply(std::move(apply)), m_thread([this] { Run(); }) {}

TouchController_ListWorker::~TouchController_ListWorker() {
    {
        std::scoped_lock lock(m_mutex);
        // Set under m_mutex, so the worker cannot miss it between testing its condition and
        // falling asleep.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void TouchController_ListWorker::Request(TouchController_ListOperation operation) {
    {
        std::scoped_lock lock(m_mutex);
        m_queue.push_back(std::move(operation));
        ++m_requested;
    }
    m_wake.notify_one();
}

void TouchController_ListWorker::WaitIdle() {
    std::unique_lock lock(m_mutex);
    // Later requests don't prolong the wait: with 5 requested and 3 applied, it ends at 5 even if
    // a sixth arrives.
    const std::uint64_t target = m_requested;
    m_idle.wait(lock, [&] { return m_applied >= target || m_stop; });
}

void TouchController_ListWorker::Forget(const TouchObject* obj) {
    std::uint64_t dropped = 0;
    {
        std::scoped_lock lock(m_mutex);
        dropped = std::erase_if(m_queue, [&](const TouchController_ListOperation& op) { return op.obj.get() == obj; });
        // Dropped requests count as applied, otherwise a waiter's target might never be reached.
        m_applied += dropped;
    }
    if (dropped > 0) m_idle.notify_all();
}

// The watch-list lock is taken before the request is picked, so that Forget, which holds that lock,
// never races with a request already picked but not yet carried out.
void TouchController_ListWorker::Run() {
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
        }
        // m_mutex is released by now; holding it here could deadlock with Forget, which takes the
        // locks in the opposite order.
        std::scoped_lock watch(m_watchLock);
        TouchController_ListOperation operation;
        {
            std::scoped_lock lock(m_mutex);
            if (m_queue.empty()) continue;  // Forget took it meanwhile
            operation = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Runs without m_mutex, so Request can still queue meanwhile.
        m_apply(operation);
        {
            std::scoped_lock lock(m_mutex);
            ++m_applied;
        }
        m_idle.notify_all();
    }
}

}  // namespace game
