#pragma once

#include "engine/core/EngineContext.h"
#include "engine/core/Rect.h"

namespace engine {

enum class ScreenOrientation : int { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// The logical screen the game draws on, in pixels with the origin at the bottom left.
class Screen {
public:
    static int width() { return S().width; }
    static int height() { return S().height; }
    static float dpi() { return S().dpi; }
    // The part of the screen free of notches and rounded corners; the whole screen by default.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static int sleepTimeout() { return S().sleepTimeout; }
    static void SetSleepTimeout(int value) { S().sleepTimeout = value; }

    // Set by the runner at start.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi) { S().dpi = dpi; }

private:
    struct State {
        int width = 1280;
        int height = 720;
        float dpi = 160.0f;
        int sleepTimeout = -2;
        bool hasSafeArea = false;
        Rect safeArea;
    };
    static State& S() { return EngineContext::Get<State>(); }
};

}  // namespace engine
