/*
 * Builds a table of pointer events keyed by frame number and replays one frame's worth into Input
 * on each Feed. Events of the same frame keep the order in which they were added.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

ScriptedInput& ScriptedInput::Down(long frame, int finger, Vector2 screen) {
    m_events[frame].push_back({finger, Input::PointerAction::Down, screen});
    return *this;
}

ScriptedInput& ScriptedInput::Move(long frame, int finger, Vector2 screen) {
    m_events[frame].push_back({finger, Input::PointerAction::Move, screen});
    return *this;
}

ScriptedInput& ScriptedInput::Up(long frame, int finger, Vector2 screen) {
    m_events[frame].push_back({finger, Input::PointerAction::Up, screen});
    return *this;
}

ScriptedInput& ScriptedInput::Drag(long frame, int finger, Vector2 from, Vector2 to, int frames) {
    Down(frame, finger, from);
    // A drag from x = 0 to 100 at frame 10 with frames = 4 goes down at 10, moves to 25, 50, 75
    // and 100 at frames 11 to 14, and lifts at 15.
    for (int i = 1; i <= frames; ++i) Move(frame + i, finger, from + (to - from) * (static_cast<float>(i) / frames));
    return Up(frame + frames + 1, finger, to);
}

ScriptedInput& ScriptedInput::Tap(long frame, int finger, Vector2 screen, int holdFrames) {
    Down(frame, finger, screen);
    // With holdFrames 0 both events share a frame, and Input delays the Up by one.
    return Up(frame + holdFrames, finger, screen);
}

void ScriptedInput::Feed(long frame) const {
    auto it = m_events.find(frame);
    if (it == m_events.end()) return;
    for (const Event& e : it->second) Input::ReportPointer(e.finger, e.action, e.position);
}

long ScriptedInput::LastFrame() const { return m_events.empty() ? 0 : m_events.rbegin()->first; }

}  // namespace engine
