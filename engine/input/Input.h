#pragma once

#include "engine/core/EngineContext.h"
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

#include <string>
#include <vector>

namespace engine {

// The touches of the current frame. Runners (the desktop window, the headless script) report raw
// pointer events; BeginFrame turns them into per-finger phases, one phase change per finger a frame,
// so a tap that went down and up between two frames is still seen as Began and then Ended.
class Input {
public:
    enum class PointerAction { Down, Move, Up, Cancel };

    static int touchCount() { return static_cast<int>(S().touches.size()); }
    static const Touch& GetTouch(int index) { return S().touches.at(static_cast<std::size_t>(index)); }
    static const std::vector<Touch>& touches() { return S().touches; }
    static bool touchSupported() { return true; }

    // Finger 0 doubles as the mouse's left button.
    static Vector2 mousePosition() { return S().mousePosition; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Keys by lower-case name ("escape", "f1"); true in the frame the key went down.
    static bool GetKeyDown(const std::string& key);

    static void ReportPointer(int fingerId, PointerAction action, Vector2 screenPosition);
    static void ReportKey(const std::string& key);
    // Ends every held touch (lost focus): they report Canceled this frame.
    static void CancelAll();
    static void BeginFrame(float deltaTime);

private:
    struct Pending {
        int fingerId;
        PointerAction action;
        Vector2 position;
    };
    struct Finger {
        int fingerId;
        Vector2 position;
        Vector2 lastPosition;
        float heldTime = 0.0f;
        bool began = false;
        bool ended = false;
        bool canceled = false;
    };
    struct State {
        std::vector<Pending> pending;
        std::vector<Finger> fingers;
        std::vector<Touch> touches;
        Vector2 mousePosition;
        std::vector<std::string> pendingKeys;
        std::vector<std::string> keysDown;
    };
    static State& S() { return EngineContext::Get<State>(); }
    static Finger* FindFinger(int fingerId);
    static bool ApplyEvent(const Pending& e);
};

}  // namespace engine
