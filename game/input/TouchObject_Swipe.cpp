/*
 * Measures a stroke from the touch-down and reports its main direction through the callback.
 * OnTouch_Down has to come first, as it sets the start point and time; detectType then decides
 * whether updates or the release run CheckSwipe.
 */
#include "game/input/TouchObject_Swipe.h"

#include "engine/core/Time.h"

#include <cmath>

namespace game {

// Only the time since the touch-down matters, so the game clock serves as the scene clock.
void TouchObject_Swipe::OnTouch_Down(const PositionStruct& ps) {
    startPs = ps;
    touchDownTime = engine::Time::time();
    isTouchDown = true;
}

void TouchObject_Swipe::OnTouch_Update(const PositionStruct& ps) {
    if (isTouchDown && detectType == DETECT_TYPE::touch_update) CheckSwipe(ps);
}

void TouchObject_Swipe::OnTouch_Up(const PositionStruct& ps) {
    if (detectType == DETECT_TYPE::touch_up) CheckSwipe(ps);
    isTouchDown = false;
}

engine::Vector2 TouchObject_Swipe::GetSwipeDirection(const PositionStruct& curPs) const {
    const engine::Vector2 v = curPs.worldPos.xy() - startPs.worldPos.xy();
    // Zero stands for too short: (0.1, 0.05) is about 0.11 long and is dropped, while a length of
    // exactly 0.125 counts.
    return v.magnitude() < swipeMinMagnitude ? engine::Vector2::zero() : v;
}

void TouchObject_Swipe::CheckSwipe(const PositionStruct& ps) {
    if (engine::Time::time() - touchDownTime > swipeMaxTime) return;
    const engine::Vector2 v = GetSwipeDirection(ps);
    if (v == engine::Vector2::zero()) return;
    isTouchDown = false;  // one swipe per touch
    if (!OnSwipe_Swipe) return;
    const auto callback = OnSwipe_Swipe;
    // The longer axis wins and a tie counts as vertical, so (0.2, -0.2) reports Down.
    if (std::abs(v.x) > std::abs(v.y)) {
        callback(v.x > 0.0f ? SWIPE_DIRECTION::Right : SWIPE_DIRECTION::Left);
    } else {
        callback(v.y > 0.0f ? SWIPE_DIRECTION::Up : SWIPE_DIRECTION::Down);
    }
}

}  // namespace game
