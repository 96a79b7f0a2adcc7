/*
 * Passes named routines to RoutineScheduler with this object as their owner.
 */
#include "engine/routine/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/internal/RoutineScheduler.h"

namespace engine {

// The scheduler knows routines by this pointer, so they must end before it dangles.
Behaviour::~Behaviour() { RoutineScheduler::StopAll(this); }

bool Behaviour::StartRoutine(const std::string& name, Routine routine) {
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) {
        Log::Warning("Routine {} not started: {} is inactive", name, gameObject() ? gameObject()->name() : "?");
        return false;
    }
    // Release gives up ownership, so the parameter's destructor leaves the coroutine alone. When
    // refused above, that destructor frees it unrun.
    RoutineScheduler::Start(this, name, routine.Release());
    return true;
}

void Behaviour::StopRoutine(const std::string& name) { RoutineScheduler::Stop(this, name); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(this); }

bool Behaviour::IsRoutineRunning(const std::string& name) const { return RoutineScheduler::IsRunning(this, name); }

}  // namespace engine
