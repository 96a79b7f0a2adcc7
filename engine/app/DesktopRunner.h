#pragma once

#include "engine/input/internal/FingerIds.h"

#include <string>

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct DesktopOptions {
    std::string title = "Car Wash";
    // The logical screen, fixed for the run: resizing the window scales it with letterboxing.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    long maxFrames = 0;  // 0: until quit
};

// Plays the game in an SDL window: mouse as finger 0, touch screens as further fingers.
class DesktopRunner {
public:
    // False (with the reason logged) when no display can be opened.
    static bool DisplayAvailable();
    int Run(const DesktopOptions& options);

private:
    void HandleEvent(const SDL_Event& e);
    void HandlePointer(const SDL_Event& e);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_quit = false;
    FingerIds m_fingerIds;  // the touch screen's fingers; the mouse is finger 0
};

}  // namespace engine
