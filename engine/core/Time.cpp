/*
 * Advances the frame clock: a 0.02 s frame at time scale 0.5 adds 0.01 s to scaled time and 0.02 s
 * to unscaled time.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(double unscaledDelta, double realtime) {
    State& s = S();
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;
    s.realtime = realtime;
    ++s.frameCount;
}

}  // namespace engine
