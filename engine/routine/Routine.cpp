#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

// A wait never ends in the frame it began, so even a zero wait gives the rest of the frame a turn.
void WaitForFrames::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::Frames, Time::frameCount() + (frames < 1 ? 1 : frames), 0.0};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::GameSeconds, Time::frameCount() + 1, Time::timeAsDouble() + seconds};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::RealSeconds, Time::frameCount() + 1, Time::realtimeSinceStartup() + seconds};
}

}  // namespace engine
