#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(double unscaledDelta, double realtime) {
    s_unscaledDeltaTime = unscaledDelta;
    s_deltaTime = unscaledDelta * s_timeScale;
    s_unscaledTime += unscaledDelta;
    s_time += s_deltaTime;
    s_realtime = realtime;
    ++s_frameCount;
}

void Time::Reset() {
    s_deltaTime = s_unscaledDeltaTime = s_time = s_unscaledTime = s_realtime = 0.0;
    s_timeScale = 1.0f;
    s_fixedDeltaTime = 0.02f;
    s_frameCount = 0;
}

}  // namespace engine
