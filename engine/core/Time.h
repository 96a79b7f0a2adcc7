#pragma once

#include "engine/core/EngineContext.h"

namespace engine {

// The frame clock. The frame loop advances it once per frame; everything else only reads it.
class Time {
public:
    static float deltaTime() { return static_cast<float>(S().deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(S().unscaledDeltaTime); }
    static float time() { return static_cast<float>(S().time); }
    static double timeAsDouble() { return S().time; }
    static float unscaledTime() { return static_cast<float>(S().unscaledTime); }
    static double realtimeSinceStartup() { return S().realtime; }
    static float timeScale() { return S().timeScale; }
    static void SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return S().fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { S().fixedDeltaTime = step; }
    static long frameCount() { return S().frameCount; }

    // Starts a frame that lasted `unscaledDelta` seconds, at `realtime` seconds since start.
    static void BeginFrame(double unscaledDelta, double realtime);

private:
    struct State {
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        long frameCount = 0;
    };
    static State& S() { return EngineContext::Get<State>(); }
};

}  // namespace engine
