#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

#include <map>
#include <vector>

namespace engine {

// A touch script for headless runs: pointer events by frame number, fed to Input as frames begin.
class ScriptedInput {
public:
    ScriptedInput& Down(long frame, int finger, Vector2 screen);
    ScriptedInput& Move(long frame, int finger, Vector2 screen);
    ScriptedInput& Up(long frame, int finger, Vector2 screen);
    // A straight drag from `from` to `to`, one move per frame, then the finger lifts.
    ScriptedInput& Drag(long frame, int finger, Vector2 from, Vector2 to, int frames);
    // Down and up `holdFrames` later at one point.
    ScriptedInput& Tap(long frame, int finger, Vector2 screen, int holdFrames = 1);

    // Reports the events of `frame` to Input.
    void Feed(long frame) const;
    long LastFrame() const;

private:
    struct Event {
        int finger;
        Input::PointerAction action;
        Vector2 position;
    };
    std::map<long, std::vector<Event>> m_events;
};

}  // namespace engine
