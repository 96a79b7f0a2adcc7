#pragma once

namespace engine {

// The frame clock. The frame loop advances it once per frame; everything else only reads it.
class Time {
public:
    static float deltaTime() { return static_cast<float>(s_deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s_unscaledDeltaTime); }
    static float time() { return static_cast<float>(s_time); }
    static double timeAsDouble() { return s_time; }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double realtimeSinceStartup() { return s_realtime; }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { s_fixedDeltaTime = step; }
    static long frameCount() { return s_frameCount; }

    // Starts a frame that lasted `unscaledDelta` seconds, at `realtime` seconds since start.
    static void BeginFrame(double unscaledDelta, double realtime);
    static void Reset();

private:
    static inline double s_deltaTime = 0.0;
    static inline double s_unscaledDeltaTime = 0.0;
    static inline double s_time = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline double s_realtime = 0.0;
    static inline float s_timeScale = 1.0f;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline long s_frameCount = 0;
};

}  // namespace engine
