#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Behaviour.h"
#include "game/input/PositionStruct.h"

#include <cstdint>

namespace game {

class UIScroll_Content;
class UIScroll_Controller;

// The motion of a scroll area: the content follows the finger along one axis, resists beyond the
// window's edges, glides on after release and springs back to the edge.
class UIScroll_Scroller : public engine::Behaviour {
public:
    enum class SCROLL_DIRECTION : std::int32_t { horisontal = 0, verticl = 1 };

    SCROLL_DIRECTION scrollDirection = SCROLL_DIRECTION::horisontal;
    float steepUpdate = 0.01f;     // largest step applied at once, world units
    float extraScrollLen = 0.5f;   // overshoot at which the content stops
    float autoScrollSpeed = 1.0f;  // glide length / this = glide time in seconds
    float backScrollSpeed = 0.5f;  // speed of the spring back
    engine::Ref<UIScroll_Controller> sController;
    engine::Ref<UIScroll_Content> sContent;
    float scrollLen = 0.0f;
    bool isScrollingStart = false;

    void Init(UIScroll_Controller* _sController);
    void OnTouch_Down(const PositionStruct& curPosStruct);
    void OnTouch_Update(const PositionStruct& curShiftStruct);
    void OnTouch_Up(const PositionStruct& curShiftStruct);

    // Moves the content by minus `total_shift` in small steps, damped beyond the edges; returns the
    // last damping factor (0: the content has hit its hard limit).
    float SteepUpdate(engine::Vector2 total_shift);
    // How far beyond the window the content would be after moving by minus `dshift` (0: within it).
    float GetExtraScroll(engine::Vector2 dshift) const;
    float GetDampingKoeff(engine::Vector2 dshift) const;

private:
    engine::Vector2 GetShift(engine::Vector2& total) const;
    engine::Vector2 OnAxis(engine::Vector2 v) const;
    engine::Routine OnAutoScroll_Update(engine::Vector2 vlen);
    void SpringBack();
    bool HasParts() const;
};

}  // namespace game
