#pragma once

namespace engine {

// One frame of the game, in the order every part relies on: input, time, main-thread queue, fixed
// steps, Start/Update, routines, tweens, LateUpdate, deferred destroys (and scene loads).
class FrameLoop {
public:
    static void Step(double unscaledDelta, double realtime);
    // Ends the run and forgets all engine state (EngineContext::Reset): at exit, and between tests.
    static void Shutdown();

private:
    static void FixedSteps();
};

}  // namespace engine
