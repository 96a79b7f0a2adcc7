#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/input/PositionStruct.h"

namespace game {

class TouchObject;
class UIScroll_Content;
class UIScroll_Scroller;

// The touch side of a scroll area: where a scroll may start and the visible window. Its owner feeds
// it the finger's position on down and the finger's last step (previous minus current) afterwards.
class UIScroll_Controller : public engine::Component {
public:
    engine::Ref<engine::Transform> areaBorderTR;
    engine::Ref<engine::Transform> areaBorderBL;
    engine::Ref<engine::BoxCollider2D> colliderTouchArea;
    engine::Ref<UIScroll_Scroller> sScroller;
    engine::Ref<UIScroll_Content> sContent;
    bool isTouchDown = false;

    void Init();
    void OnTouchSimple_Down(const PositionStruct& curPosStruct);
    void OnTouchSimple_DownUpdate(const PositionStruct& curPosStruct);
    void OnTouchSimple_UpUniversal(const PositionStruct& curPosStruct);
    void OnTouch_Up(TouchObject* obj);
    void OnTouch_UpOutside(TouchObject* obj);
    void OnTouch_DownMove_Update(TouchObject* obj);
    engine::Vector3 OnTouch_DownPosition(TouchObject* obj, engine::Vector3 newWorldPos);
};

}  // namespace game
