#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/Ease.h"
#include "game/presentation/ParalaxLayer.h"

#include <functional>
#include <vector>

namespace game {

class ParalaxItem;

// Drives a list of parallax layers at one common speed, changed by a value tween on this object.
class ParalaxController : public engine::Component {
public:
    // The controller initialised last: the layers ask it whether a new item overlaps a live one.
    static inline ParalaxController* instance = nullptr;

    std::function<void()> OnParalaxControllerSpeedUpdate;  // every frame while the speed is not 0
    std::vector<engine::Ref<ParalaxLayer>> list_ParalaxLayer;
    float currentSpeed = 0.0f;

    virtual void OnManualUpdate(float dist);
    // Whether the two colliders overlap where they are now.
    virtual bool IsIntersect(engine::PolygonCollider2D* genItemCollider, engine::PolygonCollider2D* createedItemCollider);
    virtual bool CheckLayersIntersect(ParalaxItem* genItem);
    virtual bool CheckItemsColliderIntersect(ParalaxItem* genItem, ParalaxItem*& genItemUpdate);
    virtual void Init();

    void SetSpeed(float _toSpeed, float _time, engine::EaseType _easeType);
    void OnSetSpeedUpdate(float val);
    // As OnSetSpeedUpdate, with the sign each layer's direction needs: -val forward, val reverse.
    void OnSetSpeedUniversalUpdate(float val);
    void OnSetSpeedComplete() {}
    void RemoveAllItems();
    float CurrentSpeed() const { return currentSpeed; }

    void Update() override;
    ~ParalaxController() override;
};

}  // namespace game
