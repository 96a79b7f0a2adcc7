#pragma once

#include "game/input/TouchController_ListOperation.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace game {

class TouchObject;

// The one long-lived thread that carries out watch-list changes: one request at a time, in request
// order, each under the watch-list lock.
class TouchController_ListWorker {
public:
    using Apply = std::function<void(const TouchController_ListOperation&)>;

    TouchController_ListWorker(std::recursive_mutex& watchLock, Apply apply);
    // Requests still queued are dropped: their controller is going away.
    ~TouchController_ListWorker();
    TouchController_ListWorker(const TouchController_ListWorker&) = delete;
    TouchController_ListWorker& operator=(const TouchController_ListWorker&) = delete;

    // Returns at once; never waits for the watch-list lock.
    void Request(TouchController_ListOperation operation);
    // Blocks until every request made before the call has been carried out. The caller must not hold
    // the watch-list lock, or the worker could never take it.
    void WaitIdle();
    // Drops the queued requests about `obj`. Called with the watch-list lock held, so the worker is
    // not between taking a request and carrying it out.
    void Forget(const TouchObject* obj);

private:
    void Run();

    std::recursive_mutex& m_watchLock;
    Apply m_apply;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<TouchController_ListOperation> m_queue;
    std::uint64_t m_requested = 0;
    std::uint64_t m_applied = 0;
    bool m_stop = false;
    std::thread m_thread;  // last, so that it starts after everything it uses exists
};

}  // namespace game
