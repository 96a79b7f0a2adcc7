#pragma once

#include "engine/routine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

// Keeps every running routine and resumes the ones whose wait is over, once per frame.
class RoutineScheduler {
public:
    static void Start(Behaviour* owner, const std::string& name, Routine::Handle handle);
    static void Stop(const Behaviour* owner, const std::string& name);
    static void StopAll(const Behaviour* owner);
    static bool IsRunning(const Behaviour* owner, const std::string& name);
    static void ResumeAll();
    static std::size_t Count();

private:
    struct Entry {
        const Behaviour* owner;
        std::string name;
        Routine::Handle handle;
        bool running = false;  // inside a step right now: it is destroyed when the step returns
        bool stopped = false;
    };
    static bool IsDue(const RoutineWait& wait);
    static void Step(const std::shared_ptr<Entry>& entry);
    static void Finish(Entry& entry);
    struct State;
    static std::vector<std::shared_ptr<Entry>>& Entries();
};

}  // namespace engine
