/*
 * Raw pointer and key reports are queued as they arrive and become visible only when BeginFrame
 * runs. BeginFrame drops the fingers that ended in the previous frame, applies the queue through
 * ApplyEvent, then rebuilds the touch list from the finger records. An event that would give a
 * finger a second phase change in one frame stays queued for the next. The mouse queries read the
 * record of finger 0, so they change at the same moment as the touches.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Input::Finger* Input::FindFinger(int fingerId) {
    for (auto& f : S().fingers)
        if (f.fingerId == fingerId) return &f;
    return nullptr;
}

void Input::ReportPointer(int fingerId, PointerAction action, Vector2 screenPosition) {
    S().pending.push_back({fingerId, action, screenPosition});
}

void Input::CancelAll() {
    // Queued behind the events already pending, so the cancels take effect in the next BeginFrame
    // and not during this call.
    for (const auto& f : S().fingers)
        if (!f.ended && !f.canceled) S().pending.push_back({f.fingerId, PointerAction::Cancel, f.position});
}

// Applies one event; false when it must wait for the next frame (the finger changed phase already).
bool Input::ApplyEvent(const Pending& e) {
    Finger* f = FindFinger(e.fingerId);
    const bool changedThisFrame = f != nullptr && (f->began || f->ended || f->canceled);
    switch (e.action) {
        case PointerAction::Down:
            if (f == nullptr) {
                // The last initializer sets began; both positions start equal, so the new finger
                // has no movement yet.
                S().fingers.push_back({e.fingerId, e.position, e.position, 0.0f, true});
            } else if (!f->ended && !f->canceled) {
                f->position = e.position;  // a second down of a held finger is a move
            } else {
                return false;  // the finger lifts this frame and goes down again next frame
            }
            return true;
        case PointerAction::Move:
            if (f != nullptr && !f->ended && !f->canceled) f->position = e.position;
            return true;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (f == nullptr) return true;  // unknown finger: nothing to end
            // Down and Up reported before one BeginFrame: Down creates the finger with began set,
            // Up waits here, and the next frame clears began and applies it.
            if (changedThisFrame) return false;
            f->position = e.position;
            (e.action == PointerAction::Up ? f->ended : f->canceled) = true;
            return true;
    }
    return true;
}

void Input::ReportKey(const std::string& key) { S().pendingKeys.push_back(key); }

bool Input::GetKeyDown(const std::string& key) { return std::find(S().keysDown.begin(), S().keysDown.end(), key) != S().keysDown.end(); }

void Input::BeginFrame(float deltaTime) {
    S().keysDown = std::move(S().pendingKeys);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before new keys
    // are collected.
    S().pendingKeys.clear();
    // Removal comes before the queue is applied, so an ended finger is visible for one frame and a
    // deferred Down then finds its id free.
    std::erase_if(S().fingers, [](const Finger& f) { return f.ended || f.canceled; });
    for (auto& f : S().fingers) {
        f.began = false;
        f.lastPosition = f.position;
        f.heldTime += deltaTime;
    }
    std::vector<Pending> deferred;
    for (const Pending& e : S().pending) {
        // Once one event of a finger waits, its later ones wait too. Otherwise, after Down, Up,
        // Move, the Move would overtake the Up.
        const bool fingerDeferred = std::any_of(deferred.begin(), deferred.end(), [&](const Pending& d) { return d.fingerId == e.fingerId; });
        if (fingerDeferred || !ApplyEvent(e)) deferred.push_back(e);
    }
    S().pending = std::move(deferred);

    S().touches.clear();
    for (const auto& f : S().fingers) {
        Touch t;
        t.fingerId = f.fingerId;
        t.position = f.position;
        // A Move applied in the same frame as the Down may have shifted position already, so a
        // finger that has just begun reports zero explicitly.
        t.deltaPosition = f.began ? Vector2{} : f.position - f.lastPosition;
        t.deltaTime = deltaTime;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
        } else if (f.canceled) {
            t.phase = TouchPhase::Canceled;
        } else {
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        S().touches.push_back(t);
    }
    // Without a finger 0 the last known position stays.
    if (const Finger* mouse = FindFinger(0)) S().mousePosition = mouse->position;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    const Finger* f = FindFinger(0);
    return f != nullptr && !f->ended && !f->canceled;  // not in the frame it is let go
}

bool Input::GetMouseButtonDown(int button) {
    const Finger* f = button == 0 ? FindFinger(0) : nullptr;
    return f != nullptr && f->began;
}

bool Input::GetMouseButtonUp(int button) {
    const Finger* f = button == 0 ? FindFinger(0) : nullptr;
    return f != nullptr && (f->ended || f->canceled);
}

}  // namespace engine
