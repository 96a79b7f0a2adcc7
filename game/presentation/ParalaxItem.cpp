/*
 * Moves one item with its layer and notices when it enters and leaves the camera view. SetShift
 * does the work: it shifts the position, tests a shown item for leaving, and then tests a hidden
 * one for entering. isShow carries the state between calls, and Init resets it so that an item
 * taken from the pool starts hidden again. Leaving ends in DestroyItem, which hands the item back
 * to its pool.
 */
#include "game/presentation/ParalaxItem.h"

#include "engine/core/GameObject.h"

namespace game {

void ParalaxItem::Init() {
    isShow = false;
    SetImg();
    SetItemTypeEnum();
    Init_Virtual();
}

engine::Vector2 ParalaxItem::Size() {
    objectSizeGetter* osg = script_objectSizeGetter.get();
    return osg != nullptr ? osg->Size() : engine::Vector2{};
}

engine::Vector3 ParalaxItem::BoxPoint(float pivot_x, float pivot_y) {
    objectSizeGetter* osg = script_objectSizeGetter.get();
    return osg != nullptr ? osg->GetObjectPosition(pivot_x, pivot_y) : transform()->position();
}

engine::Vector3 ParalaxItem::BoxDistance(float pivot_x, float pivot_y) {
    objectSizeGetter* osg = script_objectSizeGetter.get();
    return osg != nullptr ? osg->GetLocalDistance(pivot_x, pivot_y) : engine::Vector3{};
}

void ParalaxItem::SetShift(float _shift, ParalaxLayer::DIRECTION_MODE dMode, ParalaxLayer::ITEM_MOVE_DIRECTION_MODE imdMode) {
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    (dMode == ParalaxLayer::DIRECTION_MODE::horisontal ? p.x : p.y) += _shift;
    t->SetPosition(p);
    if (isShow) {
        OnShiftUpdate();
        // isShow is read again because OnShiftUpdate is a subclass hook and may have changed it.
        if (isShow && HasLeft(dMode, imdMode)) DestroyItem();
    }
    if (!isShow && HasEntered(dMode, imdMode)) {
        if (OnParalaxItemShow) {
            const auto callback = OnParalaxItemShow;  // the layer may generate, and rebind, in there
            callback(this);
        }
        // Set after the callback, so a receiver still sees the item as not shown.
        isShow = true;
        OnShow();
    }
}

// Forward means towards smaller coordinates, so the trailing edge is the right or upper one. With
// the camera at 0 and a view 10 wide, a coefficient of 1 lets the item go once its right edge is
// below -5, and 1.2 once it is below -6.
bool ParalaxItem::HasLeft(ParalaxLayer::DIRECTION_MODE dMode, ParalaxLayer::ITEM_MOVE_DIRECTION_MODE imdMode) {
    const engine::Vector3 c = ParalaxLayer::CameraPosition();
    const engine::Vector2 half = ParalaxLayer::CameraSize() * (borderCheckKoef.x / 2.0f);
    const bool forward = imdMode == ParalaxLayer::ITEM_MOVE_DIRECTION_MODE::forward;
    if (dMode == ParalaxLayer::DIRECTION_MODE::horisontal)
        return forward ? BoxPoint(1, 0).x < c.x - half.x : BoxPoint(-1, 0).x > c.x + half.x;
    return forward ? BoxPoint(0, 1).y < c.y - half.y : BoxPoint(0, -1).y > c.y + half.y;
}

// Tests only the side the item comes from, so an item placed well inside the view is shown on its
// first shift.
bool ParalaxItem::HasEntered(ParalaxLayer::DIRECTION_MODE dMode, ParalaxLayer::ITEM_MOVE_DIRECTION_MODE imdMode) {
    const engine::Vector3 c = ParalaxLayer::CameraPosition();
    const engine::Vector2 half = ParalaxLayer::CameraSize() * (borderCheckKoef.y / 2.0f);
    const bool forward = imdMode == ParalaxLayer::ITEM_MOVE_DIRECTION_MODE::forward;
    if (dMode == ParalaxLayer::DIRECTION_MODE::horisontal)
        return forward ? BoxPoint(-1, 0).x < c.x + half.x : BoxPoint(1, 0).x > c.x - half.x;
    return forward ? BoxPoint(0, -1).y < c.y + half.y : BoxPoint(0, 1).y > c.y - half.y;
}

void ParalaxItem::DestroyItem() {
    // With the flag off, neither hook nor callback runs and the item keeps moving as shown.
    if (!isCheckToDestroy) return;
    OnHide();
    if (OnParalaxItemHide) {
        const auto callback = OnParalaxItemHide;
        callback(this);
    }
    // Comes last, since the pool may hand the item out again once it has it.
    if (ObjectPoolControllerList* pool = objectPool.get()) pool->addObject(this, objectPrefabId);
}

}  // namespace game
