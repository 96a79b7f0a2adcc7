#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions that other threads hand to the main loop; the frame loop runs them once per frame.
class MainThreadQueue {
public:
    static void Enqueue(std::function<void()> action);
    static void RunPending();
    static std::size_t PendingCount();
};

}  // namespace engine
