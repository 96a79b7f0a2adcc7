#pragma once

#include "engine/core/Rect.h"

namespace engine {

enum class ScreenOrientation : int { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// The logical screen the game draws on, in pixels with the origin at the bottom left.
class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    // The part of the screen free of notches and rounded corners; the whole screen by default.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static int sleepTimeout() { return s_sleepTimeout; }
    static void SetSleepTimeout(int value) { s_sleepTimeout = value; }

    // Set by the runner at start.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi) { s_dpi = dpi; }

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
    static inline float s_dpi = 160.0f;
    static inline int s_sleepTimeout = -2;
    static inline bool s_hasSafeArea = false;
    static inline Rect s_safeArea;
};

}  // namespace engine
