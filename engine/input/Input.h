#pragma once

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

    static int touchCount() { return static_cast<int>(s_touches.size()); }
    static const Touch& GetTouch(int index) { return s_touches.at(static_cast<std::size_t>(index)); }
    static const std::vector<Touch>& touches() { return s_touches; }
    static bool touchSupported() { return true; }

    // Finger 0 doubles as the mouse's left button.
    static Vector2 mousePosition() { return s_mousePosition; }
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
    static void Reset();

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
    static Finger* FindFinger(int fingerId);
    static bool ApplyEvent(const Pending& e);

    static inline std::vector<Pending> s_pending;
    static inline std::vector<Finger> s_fingers;
    static inline std::vector<Touch> s_touches;
    static inline Vector2 s_mousePosition;
    static inline std::vector<std::string> s_pendingKeys;
    static inline std::vector<std::string> s_keysDown;
};

}  // namespace engine
