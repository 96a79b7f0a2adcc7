#include "engine/platform/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;
}  // namespace

void MainThreadQueue::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        batch.swap(g_pending);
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
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_pending.size();
}

}  // namespace engine
