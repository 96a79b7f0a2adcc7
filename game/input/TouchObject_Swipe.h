/*
 * Keeps the start of a touch so that later positions can be judged as a swipe, and hands the
 * direction to its owner through OnSwipe_Swipe.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "game/input/PositionStruct.h"

#include <cstdint>
#include <functional>

namespace game {

// Recognises a quick straight stroke and reports its direction.
class TouchObject_Swipe : public engine::Component {
public:
    // touch_update can report while the finger is still down; touch_up waits for the release.
    enum class DETECT_TYPE : std::int32_t { touch_up = 0, touch_update = 1 };
    enum class SWIPE_DIRECTION : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    std::function<void(SWIPE_DIRECTION)> OnSwipe_Swipe;
    DETECT_TYPE detectType = DETECT_TYPE::touch_update;
    static constexpr float swipeMinMagnitude = 0.125f;  // world units
    static constexpr float swipeMaxTime = 0.35f;        // seconds
    // Also cleared by a recognised swipe, which silences further updates of that touch.
    bool isTouchDown = false;
    PositionStruct startPs;
    float touchDownTime = 0.0f;  // seconds since the scene was loaded

    void OnTouch_Down(const PositionStruct& ps);
    void OnTouch_Update(const PositionStruct& ps);
    void OnTouch_Up(const PositionStruct& ps);
    void CheckSwipe(const PositionStruct& ps);
    // Gives the full displacement, not a unit vector.
    engine::Vector2 GetSwipeDirection(const PositionStruct& curPs) const;
};

}  // namespace game
