#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/presentation/ObjectPoolItemList.h"
#include "game/presentation/ParalaxLayer.h"
#include "game/presentation/objectSizeGetter.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// One item of a parallax layer: placed by the layer, moved by it, shown once its leading edge enters
// the camera view and returned to its pool once its trailing edge has left. Subclasses choose the
// picture and react to showing and hiding.
class ParalaxItem : public ObjectPoolItemList {
public:
    // For horizontal layers: how the item's height on the screen is chosen.
    enum class ALLIGN_ITEM_TYPE : std::int32_t { use_layer = 0, top = 1, bottom = 2, fixed_position = 3 };

    std::function<void(ParalaxItem*)> OnParalaxItemShow;
    std::function<void(ParalaxItem*)> OnParalaxItemHide;
    engine::Ref<objectSizeGetter> script_objectSizeGetter;
    engine::Ref<engine::PolygonCollider2D> intersectCollider;
    std::vector<engine::Ref<engine::PolygonCollider2D>> list_IntersectColliders;
    bool isStickyItem = false;
    bool isCheckToIntersect = false;
    // x: how far past the screen edge the trailing edge must be to leave; y: the leading edge to enter.
    engine::Vector2 borderCheckKoef{1.0f, 1.0f};
    ALLIGN_ITEM_TYPE itemAllignType = ALLIGN_ITEM_TYPE::use_layer;
    bool isCheckToDestroy = true;
    float allignItemFixedPosition = 0.0f;
    bool isShow = false;
    int selfItemTypeEnum = -1;
    int itemGenerationNum = 0;

    virtual void DestroyItem();
    virtual void SetImg() {}
    virtual void OnShiftUpdate() {}
    virtual void SetItemTypeEnum() {}
    virtual void Init_Virtual() {}
    virtual void SetUserParam() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void SetShift(float _shift, ParalaxLayer::DIRECTION_MODE dMode, ParalaxLayer::ITEM_MOVE_DIRECTION_MODE imdMode);

    void Init();
    bool IsShow() const { return isShow; }
    int SelfItemTypeEnum() const { return selfItemTypeEnum; }
    int ItemGenerationNum() const { return itemGenerationNum; }
    void SetItemGenerationNum(int value) { itemGenerationNum = value; }

    // The measured box: its size, a box point (pivots -1, 0, 1) in the world, and the vector from that
    // point to the item's position. An item without a measurement is a point at its position.
    engine::Vector2 Size();
    engine::Vector3 BoxPoint(float pivot_x, float pivot_y);
    engine::Vector3 BoxDistance(float pivot_x, float pivot_y);

private:
    bool HasLeft(ParalaxLayer::DIRECTION_MODE dMode, ParalaxLayer::ITEM_MOVE_DIRECTION_MODE imdMode);
    bool HasEntered(ParalaxLayer::DIRECTION_MODE dMode, ParalaxLayer::ITEM_MOVE_DIRECTION_MODE imdMode);
};

}  // namespace game
