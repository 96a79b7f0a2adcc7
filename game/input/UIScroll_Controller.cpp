/*
 * Gates finger events into the scroller: a press counts only when it lands inside the touch
 * collider's bounds, and isTouchDown carries that decision through the updates until the release.
 * Init has to run before the first press, since it gives the scroller its back reference and its
 * content. The callbacks that take a TouchObject have no effect here; the position filter returns
 * its input.
 */
#include "game/input/UIScroll_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/input/UIScroll_Content.h"
#include "game/input/UIScroll_Scroller.h"

namespace game {

void UIScroll_Controller::Init() {
    if (!sScroller || !sContent) {
        engine::Log::Warning("UIScroll_Controller on '{}' lacks its scroller or content; it will not scroll", gameObject()->name());
        return;
    }
    sScroller->Init(this);
    sContent->Init_Virtual();
}

void UIScroll_Controller::OnTouchSimple_Down(const PositionStruct& curPosStruct) {
    if (!colliderTouchArea || !sScroller) return;
    const engine::Bounds area = colliderTouchArea->bounds();
    if (!area.Contains2D(curPosStruct.worldPos.xy())) return;
    isTouchDown = true;
    sScroller->OnTouch_Down(curPosStruct);
}

void UIScroll_Controller::OnTouchSimple_DownUpdate(const PositionStruct& curPosStruct) {
    if (isTouchDown && sScroller) sScroller->OnTouch_Update(curPosStruct);
}

// Only a touch that started a scroll ends one; any other release leaves the content alone.
void UIScroll_Controller::OnTouchSimple_UpUniversal(const PositionStruct& curPosStruct) {
    if (!isTouchDown) return;
    // Cleared even when the scroller is gone, so a repeated release cannot start a second glide.
    isTouchDown = false;
    if (sScroller) sScroller->OnTouch_Up(curPosStruct);
}

void UIScroll_Controller::OnTouch_Up(TouchObject* /*obj*/) {}

void UIScroll_Controller::OnTouch_UpOutside(TouchObject* /*obj*/) {}

void UIScroll_Controller::OnTouch_DownMove_Update(TouchObject* /*obj*/) {}

engine::Vector3 UIScroll_Controller::OnTouch_DownPosition(TouchObject* /*obj*/, engine::Vector3 newWorldPos) { return newWorldPos; }

}  // namespace game
