/*
 * Steps coroutines from one process-wide list. Start records a handle and runs it at once up to
 * its next suspension; ResumeAll, meant to be called once a frame, resumes the entries whose wait
 * is due. Stop and StopAll end entries through Finish, which marks them and frees the coroutine
 * frame; the emptied entries stay listed until ResumeAll erases them.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

std::vector<std::shared_ptr<RoutineScheduler::Entry>>& RoutineScheduler::Entries() {
    static std::vector<std::shared_ptr<Entry>> entries;
    return entries;
}

void RoutineScheduler::Start(Behaviour* owner, const std::string& name, Routine::Handle handle) {
    if (!handle) return;
    auto entry = std::make_shared<Entry>(Entry{owner, name, handle});
    Entries().push_back(entry);
    // A routine that completes without suspending is already finished when Start returns.
    Step(entry);
}

void RoutineScheduler::Step(const std::shared_ptr<Entry>& entry) {
    entry->running = true;
    entry->handle.resume();
    entry->running = false;
    if (entry->stopped || entry->handle.done()) Finish(*entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.stopped = true;
    // Destroying a coroutine while it executes is undefined behaviour, so a routine that stops
    // itself is only marked here, and Step calls Finish again once resume returns.
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::Stop(const Behaviour* owner, const std::string& name) {
    for (const auto& e : Entries())
        if (e->owner == owner && e->name == name && !e->stopped) Finish(*e);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (const auto& e : Entries())
        if (e->owner == owner && !e->stopped) Finish(*e);
}

bool RoutineScheduler::IsRunning(const Behaviour* owner, const std::string& name) {
    return std::any_of(Entries().begin(), Entries().end(),
                       [&](const auto& e) { return e->owner == owner && e->name == name && !e->stopped; });
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) {
    // Timed waits must pass this test too: with untilFrame 11 and untilTime 2.0, frame 10 is not
    // due even at time 3.0.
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
        // Copied, not referenced: the step may call Start, whose push_back can reallocate the
        // list.
        std::shared_ptr<Entry> entry = entries[i];
        if (entry->stopped || !IsDue(entry->handle.promise().wait)) continue;
        Step(entry);
    }
    std::erase_if(entries, [](const auto& e) { return e->stopped && !e->handle; });
}

std::size_t RoutineScheduler::Count() {
    return static_cast<std::size_t>(std::count_if(Entries().begin(), Entries().end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
