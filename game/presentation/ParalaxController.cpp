/*
 * Passes one speed, or a manual distance, on to a list of layers and answers whether a new item
 * overlaps a live one. SetSpeed starts a tween whose values reach the layers through
 * OnSetSpeedUpdate. Update reads the same currentSpeed to decide whether to call the per-frame
 * callback. Init also publishes the controller as the shared instance.
 */
#include "game/presentation/ParalaxController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/presentation/ParalaxItem.h"

namespace game {

ParalaxController::~ParalaxController() {
    // The pointer is cleared only by its current holder, so destroying an older controller does
    // not unset a newer one.
    if (instance == this) instance = nullptr;
}

void ParalaxController::Init() {
    instance = this;
    currentSpeed = 0.0f;
    for (const auto& layer : list_ParalaxLayer)
        if (layer) layer->Init();
}

void ParalaxController::SetSpeed(float _toSpeed, float _time, engine::EaseType _easeType) {
    engine::Tween::Stop(gameObject());
    engine::TweenParams p;
    p.type = engine::TweenType::Value;
    // Starting from the speed reached so far keeps a change made in mid-ramp free of a jump; the
    // old tween is stopped first so that two do not set the speed in turn.
    p.fromValue = currentSpeed;
    p.toValue = _toSpeed;
    p.time = _time;
    p.ease = _easeType;
    const engine::Ref<ParalaxController> self(this);
    p.onUpdate = [self](float val) {
        if (self) self->OnSetSpeedUpdate(val);
    };
    p.onComplete = [self] {
        if (self) self->OnSetSpeedComplete();
    };
    engine::Tween::Start(gameObject(), std::move(p));
}

void ParalaxController::OnSetSpeedUpdate(float val) {
    // An unchanged value is not sent again, so a layer added to the list at a steady speed hears
    // nothing until the speed changes.
    if (val == currentSpeed) return;
    currentSpeed = val;
    for (const auto& layer : list_ParalaxLayer)
        if (layer) layer->SetSpeed(val);
}

void ParalaxController::OnSetSpeedUniversalUpdate(float val) {
    if (val == currentSpeed) return;
    currentSpeed = val;
    // A value of 3 sends -3 to a forward layer and 3 to a reverse one, while currentSpeed holds 3.
    // SetSpeed's tween does not come this way: it sends its value to every layer with the sign as
    // given.
    for (const auto& layer : list_ParalaxLayer)
        if (layer) layer->SetSpeed(layer->itemMoveDirection == ParalaxLayer::ITEM_MOVE_DIRECTION_MODE::reverse ? val : -val);
}

void ParalaxController::OnManualUpdate(float dist) {
    for (const auto& layer : list_ParalaxLayer)
        if (layer) layer->OnManualMoveUpdate(dist);
}

void ParalaxController::RemoveAllItems() {
    for (const auto& layer : list_ParalaxLayer)
        if (layer) layer->RemoveAllItems();
}

void ParalaxController::Update() {
    if (currentSpeed != 0.0f && OnParalaxControllerSpeedUpdate) {
        // Called through a copy, so the receiver may replace or clear the member while it runs.
        const auto callback = OnParalaxControllerSpeedUpdate;
        callback();
    }
}

bool ParalaxController::CheckItemsColliderIntersect(ParalaxItem* genItem, ParalaxItem*& genItemUpdate) {
    // Set on every path, even when the item is null or has no collider, which counts as no
    // overlap.
    genItemUpdate = genItem;
    if (genItem == nullptr || !genItem->intersectCollider) return false;
    return CheckLayersIntersect(genItem);
}

bool ParalaxController::CheckLayersIntersect(ParalaxItem* genItem) {
    engine::PolygonCollider2D* genCollider = genItem->intersectCollider.get();
    for (const auto& layer : list_ParalaxLayer) {
        if (!layer) continue;
        for (const auto& live : layer->List_ParalaxItem()) {
            ParalaxItem* item = live.get();
            if (item == nullptr || item == genItem) continue;
            bool listed = false;
            for (const auto& collider : item->list_IntersectColliders) {
                if (!collider) continue;
                listed = true;
                if (IsIntersect(genCollider, collider.get())) return true;
            }
            // The single collider is only a fallback: an item with at least one live collider in
            // its list is tested by that list alone. Null entries do not count as listed.
            if (!listed && item->intersectCollider && IsIntersect(genCollider, item->intersectCollider.get())) return true;
        }
    }
    return false;
}

bool ParalaxController::IsIntersect(engine::PolygonCollider2D* genItemCollider, engine::PolygonCollider2D* createedItemCollider) {
    return genItemCollider != nullptr && createedItemCollider != nullptr && genItemCollider->Overlaps(*createedItemCollider);
}

}  // namespace game
