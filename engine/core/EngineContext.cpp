#include "engine/core/EngineContext.h"

namespace engine {

// Never destroyed: objects held by other statics may still reach the engine while the program exits.
std::recursive_mutex& EngineContext::Mutex() {
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

std::vector<EngineContext::Entry>& EngineContext::Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

void EngineContext::Reset() {
    std::vector<Hook> endRuns;
    {
        std::lock_guard lock(Mutex());
        for (auto it = Entries().rbegin(); it != Entries().rend(); ++it)
            if (it->endRun != nullptr) endRuns.push_back(it->endRun);
    }
    // Outside the lock: ending the run calls back into the engine, which may make slots.
    for (Hook endRun : endRuns) endRun();
    for (;;) {
        Entry newest{};
        {
            std::lock_guard lock(Mutex());
            if (Entries().empty()) return;
            newest = Entries().back();
            Entries().pop_back();
        }
        newest.destroy();
    }
}

std::size_t EngineContext::StateCount() {
    std::lock_guard lock(Mutex());
    return Entries().size();
}

}  // namespace engine
