#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {

// A component that runs named routines. A routine stops when it finishes, when it is stopped by name,
// and when its object is deactivated or destroyed.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Runs the routine's first step now, inside this call; later steps after the waits it asks for.
    // Several routines of one name may run at once. False when refused (the object is inactive): the
    // routine's body never ran.
    bool StartRoutine(const std::string& name, Routine routine);
    // Stops every running routine of that name.
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

protected:
    void OnEngineDeactivated() override { StopAllRoutines(); }
    void OnEngineDestroyed() override { StopAllRoutines(); }
};

}  // namespace engine
