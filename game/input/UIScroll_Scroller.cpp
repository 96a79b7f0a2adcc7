/*
 * Moves a content panel along one axis in answer to finger steps. A press stops whatever motion is
 * running, each update goes through SteepUpdate, and a release starts a glide routine that feeds
 * shrinking steps to the same SteepUpdate and ends in SpringBack. SteepUpdate cuts a shift into
 * small pieces and scales each by a damping factor, which depends on how far the piece would carry
 * the content past the window. Init must supply the controller and content first.
 */
#include "game/input/UIScroll_Scroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/input/TouchController.h"
#include "game/input/UIScroll_Content.h"
#include "game/input/UIScroll_Controller.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
const char* const kAutoScroll = "OnAutoScroll_Update";
constexpr float kScrollStartLen = 0.01f;  // scrolled this far, the touch is a scroll and not a tap
}

void UIScroll_Scroller::Init(UIScroll_Controller* _sController) {
    sController = _sController;
    // The content is read once here, so a controller whose sContent is set later needs another
    // Init.
    sContent = _sController != nullptr ? _sController->sContent.get() : nullptr;
}

bool UIScroll_Scroller::HasParts() const {
    return sController && sContent && sContent->_transform && sContent->contentPointTR && sContent->contentPointBL &&
           sController->areaBorderTR && sController->areaBorderBL;
}

void UIScroll_Scroller::OnTouch_Down(const PositionStruct& /*curPosStruct*/) {
    // The spring back and the glide both write the content's position, so both must end before the
    // finger takes over.
    if (sContent && sContent->_transform) engine::Tween::Stop(sContent->_transform->gameObject());
    StopRoutine(kAutoScroll);
    scrollLen = 0.0f;
    isScrollingStart = false;
}

void UIScroll_Scroller::OnTouch_Update(const PositionStruct& curShiftStruct) { SteepUpdate(curShiftStruct.worldPos.xy()); }

void UIScroll_Scroller::OnTouch_Up(const PositionStruct& curShiftStruct) { StartRoutine(kAutoScroll, OnAutoScroll_Update(curShiftStruct.worldPos.xy())); }

engine::Vector2 UIScroll_Scroller::OnAxis(engine::Vector2 v) const {
    return scrollDirection == SCROLL_DIRECTION::horisontal ? engine::Vector2{v.x, 0.0f} : engine::Vector2{0.0f, v.y};
}

engine::Vector2 UIScroll_Scroller::GetShift(engine::Vector2& total) const {
    const float along = scrollDirection == SCROLL_DIRECTION::horisontal ? total.x : total.y;
    // Takes at most steepUpdate off the total, keeping its sign. With steepUpdate 0.01, a total of
    // 0.025 yields about 0.01, 0.01 and 0.005, then zero, which ends the caller's loop.
    const float step = (along >= 0.0f ? 1.0f : -1.0f) * std::min(steepUpdate, std::abs(along));
    const engine::Vector2 shift = OnAxis({step, step});
    total -= shift;
    return shift;
}

float UIScroll_Scroller::SteepUpdate(engine::Vector2 total_shift) {
    if (!HasParts()) {
        engine::Log::Warning("UIScroll_Scroller on '{}' is not set up (Init, content, corners); not scrolling", gameObject()->name());
        return 0.0f;
    }
    // Subtracting steps from such a value never brings it to zero, so the loop below would not
    // end.
    if (!std::isfinite(total_shift.x) || !std::isfinite(total_shift.y)) {
        engine::Log::Warning("UIScroll_Scroller on '{}': shift ({}, {}) is not a number; ignored", gameObject()->name(), total_shift.x, total_shift.y);
        return 0.0f;
    }
    engine::Transform* content = sContent->_transform.get();
    float k = 1.0f;
    engine::Vector2 step;
    // Damping is worked out anew for each piece from the content's latest position. The closing
    // zero piece has factor 1, so a shift that is used up returns 1, and 0 means blocked or
    // refused.
    do {
        step = GetShift(total_shift);
        k = GetDampingKoeff(step);
        if (k == 0.0f) break;
        scrollLen += k * step.magnitude();
        // Subtracted because the shift is previous minus current: a finger moving by +0.3 arrives
        // as -0.3 and moves the content by +0.3.
        content->SetPosition(content->position() - engine::Vector3(step * k));
    } while (step != engine::Vector2::zero());
    // scrollLen adds up path length, not net distance: 0.006 one way and 0.006 back make 0.012 and
    // count as a scroll. The flag holds until the next press, so the touches are reset once per
    // press.
    if (!isScrollingStart && std::abs(scrollLen) > kScrollStartLen) {
        // The player is scrolling, not pressing what lies in the list.
        if (TouchController::instance != nullptr) TouchController::instance->TouchesResetAll(nullptr);
        isScrollingStart = true;
    }
    return k;
}

float UIScroll_Scroller::GetExtraScroll(engine::Vector2 dshift) const {
    const bool vertical = scrollDirection == SCROLL_DIRECTION::verticl;
    auto along = [&](const engine::Ref<engine::Transform>& t) { return vertical ? t->position().y : t->position().x; };
    const float d = vertical ? dshift.y : dshift.x;
    const float windowHigh = along(sController->areaBorderTR), windowLow = along(sController->areaBorderBL);
    const float contentHigh = along(sContent->contentPointTR) - d, contentLow = along(sContent->contentPointBL) - d;
    // Positive when the content's high edge falls short of the window's, negative when its low
    // edge does. With a window of 0 to 10 and content of -5 to 12, a shift of 3 puts the high edge
    // at 9 and gives 1; a shift of -6 puts the low edge at 1 and gives -1.
    if (d >= 0.0f && contentHigh <= windowHigh && windowHigh - contentHigh != 0.0f) return windowHigh - contentHigh;
    if (d <= 0.0f) return std::min(windowLow - contentLow, 0.0f);
    return 0.0f;
}

float UIScroll_Scroller::GetDampingKoeff(engine::Vector2 dshift) const {
    if (dshift == engine::Vector2::zero()) return 1.0f;
    const float over = GetExtraScroll(dshift);
    if (over == 0.0f) return 1.0f;
    // No overshoot allowed: the edge itself is the hard limit, and the division below is avoided.
    if (extraScrollLen == 0.0f) return 0.0f;
    const float t = std::clamp(std::abs(over) / extraScrollLen, 0.0f, 1.0f);
    // With extraScrollLen 0.5, an overshoot of 0.25 gives t = 0.5 and an eased factor between 1
    // and 0.25; from 0.5 on the factor drops to 0 and the content stops.
    return t < 1.0f ? engine::Ease::Evaluate(engine::EaseType::easeOutSine, 1.0f, 0.25f, t) : 0.0f;
}

// The glide: the last step of the finger, shrinking linearly to nothing over |vlen| / autoScrollSpeed
// seconds, or until the content hits its hard limit.
engine::Routine UIScroll_Scroller::OnAutoScroll_Update(engine::Vector2 vlen) {
    // A speed of zero or less gives no glide: t is 1 at once, the shift is zero and the routine
    // goes on to SpringBack.
    const float duration = autoScrollSpeed > 0.0f ? vlen.magnitude() / autoScrollSpeed : 0.0f;
    float elapsed = 0.0f;
    for (;;) {
        const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        const engine::Vector2 shift = OnAxis(vlen * (1.0f - t));
        if (SteepUpdate(shift) == 0.0f || shift == engine::Vector2::zero()) break;
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForFrames{1};
    }
    SpringBack();
}

void UIScroll_Scroller::SpringBack() {
    if (!HasParts()) return;
    // A zero shift measures the overshoot where the content stands now; adding that signed value
    // to the position brings the edge back to the window's.
    const float over = GetExtraScroll(engine::Vector2::zero());
    if (over == 0.0f) return;
    engine::Transform* content = sContent->_transform.get();
    engine::TweenParams params;
    params.type = engine::TweenType::Position;
    params.to = content->position() + engine::Vector3(OnAxis({over, over}));
    params.speed = backScrollSpeed;
    params.ease = engine::EaseType::easeOutSine;
    engine::Tween::Start(content->gameObject(), std::move(params));
}

}  // namespace game
