/*
 * Opens an SDL window and runs the game in it until the window is closed, the game asks to quit or
 * a frame limit is reached. Each pass drains SDL's events into Input and Application, advances the
 * engine by one FrameLoop step, then draws and presents the scene. Pointer positions are turned
 * into the engine's logical screen, whose y axis points up. The window and renderer must outlive
 * the scene objects that draw through them, which fixes the order of the teardown.
 */
#include "engine/app/DesktopRunner.h"

#include "engine/app/FrameLoop.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/render/internal/SceneRenderer.h"
#include "engine/render/internal/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <cctype>

namespace engine {
namespace {

constexpr double kMaxFrameDelta = 1.0 / 10.0;  // after a stall the game slows down rather than jumps

// SDL counts y down from the top, the engine up from the bottom: on a 720 high screen, y = 700
// becomes 20.
Vector2 ToScreen(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of a non-ASCII key name can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// A true result leaves the video subsystem initialised. Run() relies on that and gives it back
// with its closing SDL_QuitSubSystem.
bool DesktopRunner::DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No display: {}", SDL_GetError());
        return false;
    }
    // With no display SDL falls back to drivers that draw nowhere; a window there would play unseen.
    // They count only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=dummy the names match and the run goes on; with the variable unset the
    // same driver is refused.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        Log::Error("No display: only the {} video driver is available", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

int DesktopRunner::Run(const DesktopOptions& options) {
    if (!DisplayAvailable()) return 1;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (m_window == nullptr) {
        Log::Error("Window could not be opened: {}", SDL_GetError());
        return 1;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Falls back to SDL's software renderer when no accelerated one can be made; vsync is not
    // requested there.
    if (m_renderer == nullptr) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (m_renderer == nullptr) {
        Log::Error("Renderer could not be created: {}", SDL_GetError());
        SDL_DestroyWindow(m_window);
        return 1;
    }
    // SDL scales drawing and mouse positions to this size, and Screen gets the same numbers, so
    // ToScreen flips y against the matching height.
    SDL_RenderSetLogicalSize(m_renderer, options.width, options.height);
    Screen::SetSize(options.width, options.height);
    {
        // The inner block destroys the scene and its backend before SDL_DestroyRenderer frees the
        // renderer they use.
        SdlBackend backend(m_renderer);
        SceneRenderer scene(backend);
        const Uint64 start = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        double last = 0.0;
        for (long frame = 0; !m_quit && !Application::IsQuitRequested(); ++frame) {
            if (options.maxFrames > 0 && frame >= options.maxFrames) break;
            // The event queue is emptied before the step, so this frame's Input::BeginFrame comes
            // after all the reports.
            SDL_Event e;
            while (SDL_PollEvent(&e)) HandleEvent(e);
            const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
            // Only the delta is capped: after a 2 s stall the game advances 0.1 s, while the real
            // time passed on still includes the full 2 s.
            FrameLoop::Step(std::min(now - last, kMaxFrameDelta), now);
            last = now;
            scene.Render();
            SDL_RenderPresent(m_renderer);
            // Without vsync nothing else paces the loop, so a short sleep keeps it from spinning.
            if (!options.vsync) SDL_Delay(1);
        }
        // Engine state is reset while the backend and the renderer still exist.
        FrameLoop::Shutdown();
    }
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

void DesktopRunner::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: m_quit = true; break;
        case SDL_KEYDOWN:
            // Held keys make SDL send repeats; only the first press is reported.
            if (e.key.repeat == 0) Input::ReportKey(KeyName(e.key.keysym.sym));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                if (!focused) {
                    // The release of a held pointer may never reach an unfocused window, so
                    // touches are cancelled and finger ids forgotten before the game hears of the
                    // focus change.
                    Input::CancelAll();
                    m_fingerIds.Clear();
                }
                Application::SetFocused(focused);
                Lifecycle::ApplicationFocus(focused);
            }
            break;
        default: HandlePointer(e); break;
    }
}

void DesktopRunner::HandlePointer(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
            Input::ReportPointer(0, e.type == SDL_MOUSEBUTTONDOWN ? Input::PointerAction::Down : Input::PointerAction::Up,
                                 ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Mouse motion counts only while the left button is held, since a finger has no hover.
            if (e.motion.which == SDL_TOUCH_MOUSEID || (e.motion.state & SDL_BUTTON_LMASK) == 0) return;
            Input::ReportPointer(0, Input::PointerAction::Move, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int winW = 0, winH = 0;
            SDL_GetWindowSize(m_window, &winW, &winH);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(m_renderer, static_cast<int>(e.tfinger.x * winW), static_cast<int>(e.tfinger.y * winH), &lx, &ly);
            // Only a down event assigns an id. Motion or release of an unknown finger, such as one
            // held when focus was lost, gives a negative id and is dropped.
            const int finger = e.type == SDL_FINGERDOWN ? m_fingerIds.Down(e.tfinger.fingerId) : m_fingerIds.Find(e.tfinger.fingerId);
            if (finger < 0) return;
            const auto action = e.type == SDL_FINGERDOWN ? Input::PointerAction::Down
                                : e.type == SDL_FINGERUP ? Input::PointerAction::Up : Input::PointerAction::Move;
            Input::ReportPointer(finger, action, ToScreen(lx, ly));
            // The id is given up only after the release has been reported under it.
            if (e.type == SDL_FINGERUP) m_fingerIds.Up(e.tfinger.fingerId);
            break;
        }
        default: break;
    }
}

}  // namespace engine
