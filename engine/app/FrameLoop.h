#pragma once

namespace engine {

// One frame of the game, in the order every part relies on: input, time, main-thread queue, fixed
// steps, Start/Update, routines, tweens, LateUpdate, deferred destroys (and scene loads).
class FrameLoop {
public:
    static void Step(double unscaledDelta, double realtime);
    // Forgets all game state: scenes, routines, tweens, input, time (between tests, at exit).
    static void Shutdown();

private:
    static void FixedSteps();
    static inline double s_fixedAccumulator = 0.0;
};

}  // namespace engine
