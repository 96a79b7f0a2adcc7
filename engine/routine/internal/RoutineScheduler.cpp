/*
 * Steps coroutines as a per-frame scheduler whose list lives in a State object held by
 * EngineContext, so its lifetime follows the engine's. An entry owns its handle from Start
 * onwards: Finish destroys it when the routine ends or is stopped, and State's destructor destroys
 * the remainder. ResumeAll does the periodic work, resuming due entries and then erasing those
 * already released.
 */
#include "engine/routine/internal/RoutineScheduler.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

struct RoutineScheduler::State {
    std::vector<std::shared_ptr<Entry>> entries;
    // A routine's frame may hold anything; the ones still suspended are freed with the engine state.
    ~State() {
        // A null handle belongs to an entry that Finish released and ResumeAll has not erased yet;
        // destroying it again would be undefined behaviour.
        for (const auto& e : entries)
            if (e->handle) e->handle.destroy();
    }
};

std::vector<std::shared_ptr<RoutineScheduler::Entry>>& RoutineScheduler::Entries() {
    // Only Start and ResumeAll come through here; the other methods use Find and accept null.
    return EngineContext::Get<State>().entries;
}

void RoutineScheduler::Start(Behaviour* owner, const std::string& name, Routine::Handle handle) {
    if (!handle) return;
    auto entry = std::make_shared<Entry>(Entry{owner, name, handle});
    // Listed before its first step, so that IsRunning and Stop already see the routine from within
    // that step.
    Entries().push_back(entry);
    Step(entry);
}

void RoutineScheduler::Step(const std::shared_ptr<Entry>& entry) {
    entry->running = true;
    entry->handle.resume();
    entry->running = false;
    // running must be false by now, or Finish would mark the entry and leave its frame allocated.
    if (entry->stopped || entry->handle.done()) Finish(*entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.stopped = true;
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

// Stopping and asking never make the state: a behaviour that goes after the engine was reset finds none.
void RoutineScheduler::Stop(const Behaviour* owner, const std::string& name) {
    if (State* s = EngineContext::Find<State>())
        for (const auto& e : s->entries)
            if (e->owner == owner && e->name == name && !e->stopped) Finish(*e);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (State* s = EngineContext::Find<State>())
        for (const auto& e : s->entries)
            if (e->owner == owner && !e->stopped) Finish(*e);
}

bool RoutineScheduler::IsRunning(const Behaviour* owner, const std::string& name) {
    const State* s = EngineContext::Find<State>();
    return s != nullptr && std::any_of(s->entries.begin(), s->entries.end(), [&](const auto& e) {
        return e->owner == owner && e->name == name && !e->stopped;
    });
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) {
    if (Time::frameCount() < wait.untilFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Frames: return true;
        case RoutineWait::Kind::GameSeconds: return Time::timeAsDouble() >= wait.untilTime;
        case RoutineWait::Kind::RealSeconds: return Time::realtimeSinceStartup() >= wait.untilTime;
    }
    return true;
}

void RoutineScheduler::ResumeAll() {
    auto& entries = Entries();
    // Routines started during this pass have run their first step already; they wait for next frame.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Entry> entry = entries[i];
        // stopped is tested first because a stopped entry may have a null handle, which has no
        // promise to read.
        if (entry->stopped || !IsDue(entry->handle.promise().wait)) continue;
        Step(entry);
    }
    // Erasing waits until the loop is over, since removal would shift the indices it walks by.
    std::erase_if(entries, [](const auto& e) { return e->stopped && !e->handle; });
}

std::size_t RoutineScheduler::Count() {
    const State* s = EngineContext::Find<State>();
    if (s == nullptr) return 0;
    // Stopped entries linger until the next ResumeAll, so the list's size would count too many.
    return static_cast<std::size_t>(std::count_if(s->entries.begin(), s->entries.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
