#include "engine/platform/MainThreadQueue.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Actions still waiting when the engine is reset are dropped with it: the run they belonged to is over.
struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

QueueState& Queue() { return EngineContext::Get<QueueState>(); }

}  // namespace

void MainThreadQueue::Enqueue(std::function<void()> action) {
    if (!action) return;
    QueueState& q = Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        QueueState& q = Queue();
        std::lock_guard<std::mutex> lock(q.mutex);
        batch.swap(q.pending);
    }
    // Outside the lock: an action may enqueue more, which then run next frame.
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error("Main-thread action failed: {}", e.what());
        }
    }
}

std::size_t MainThreadQueue::PendingCount() {
    QueueState& q = Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.pending.size();
}

}  // namespace engine
