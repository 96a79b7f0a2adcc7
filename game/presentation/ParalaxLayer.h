#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/presentation/ObjectPoolControllerList.h"

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class ParalaxItem;

// One layer of a parallax background: it moves its items along one axis at its fraction of the
// controller's speed, generates new ones by its rule (adjacent to the newest, by time, or by distance
// travelled) and takes back those that have left the camera view into its pool.
class ParalaxLayer : public ObjectPoolControllerList {
public:
    enum class DIRECTION_MODE : std::int32_t { horisontal = 0, vertical = 1 };
    // Forward items enter at the right (top) and leave at the left (bottom): a negative speed.
    enum class ITEM_MOVE_DIRECTION_MODE : std::int32_t { forward = 0, reverse = 1 };
    enum class ITEM_ALLIGN_MODE : std::int32_t { left = 0, center = 1, right = 2, top = 3, bottom = 4 };
    enum class ITEM_GENERATION_MODE : std::int32_t { distance_between = 0, time = 1, distance_fixed = 2 };
    enum class ITEM_START_POSITION : std::int32_t { center = 0, start = 1, end = 2 };
    enum class CAMERA_PIVOT : std::int32_t { left = 0, center = 1, right = 2, bottom = 3, top = 4 };
    enum class WATCHDOG_INTERSECT_ACTION : std::int32_t { none = 0, remove_prefab = 1 };

    using PrefabList = std::vector<std::shared_ptr<const ObjectPoolPrefab>>;

    std::function<void(ParalaxLayer*)> OnParalaxLayerGenerationComplete;
    std::function<void(ParalaxLayer*)> OnParalaxLayerGenerationLayerDestroy;
    DIRECTION_MODE directionMode = DIRECTION_MODE::horisontal;
    ITEM_MOVE_DIRECTION_MODE itemMoveDirection = ITEM_MOVE_DIRECTION_MODE::forward;
    ITEM_ALLIGN_MODE itemAllignMode = ITEM_ALLIGN_MODE::center;
    ITEM_GENERATION_MODE itemGenerationMode = ITEM_GENERATION_MODE::distance_between;
    bool isGenerationModeIncludeItemSize = true;
    CAMERA_PIVOT cameraPivot = CAMERA_PIVOT::center;
    WATCHDOG_INTERSECT_ACTION watchdowIntersectAction = WATCHDOG_INTERSECT_ACTION::none;
    float startGeneraionKoef = -1.0f;  // the start line, in half view widths (heights) from the view centre
    float speedKoef = 1.0f;
    float selfItemSpeed = 0.0f;
    int maxObjectGenerationCount = -1;  // -1: unlimited
    engine::Vector2 itemsOffsetX;       // random offset ranges (min, max) along x and y
    engine::Vector2 itemsOffsetY;
    engine::Vector2 itemsGenerayionTime;  // seconds (min, max) between items in time mode
    ITEM_START_POSITION firstIemGenerationPosition = ITEM_START_POSITION::center;
    int maxWachdogCount = 5;
    int startGenerationPoolCount = 2;
    std::vector<engine::Ref<ParalaxItem>> list_ParalaxItem;  // oldest first
    bool isStartGenerationTimer = false;
    bool isActiveGeneration = true;
    float curSpeed = 0.0f;
    int objectGenerationCount = 0;
    float totalDistance = 0.0f;
    float nextGenerationFixedDistance = FLT_MAX;

    virtual void SetSpeed(float _speed);
    virtual void OnParalaxItemShow(ParalaxItem* item);
    virtual void OnParalaxItemHide(ParalaxItem* item);
    // `shiftBorderUpdate` receives `shiftBorder` (the cross-axis offset range) unchanged.
    virtual engine::Vector3 GetItemStartPos(ParalaxItem* item, engine::Vector2 shiftBorder, engine::Vector2& shiftBorderUpdate);
    virtual std::shared_ptr<const ObjectPoolPrefab> GetParalaxItemPrefabs(PrefabList& list_prefabs);
    virtual ParalaxItem* GetParalaxItem(const ObjectPoolPrefab* prefab);
    virtual void SetUsersParam(ParalaxItem* item);
    virtual void SetUsersParamAfterAddToList(ParalaxItem* /*item*/) {}
    virtual void InitItem(ParalaxItem* item);
    virtual void GenerateItem();
    virtual void OnManualMoveUpdate(float dist);
    virtual float GetCurSpeed() { return curSpeed; }
    virtual void Move();
    virtual void GenerateStartObjects();
    virtual void Init();

    void RemoveAllItems();
    bool IsActiveGeneration() const { return isActiveGeneration; }
    // Off: every item not shown yet is destroyed outright. On: generation goes on at the next trigger.
    void SetIsActiveGeneration(bool value);
    int ObjectGenerationCount() const { return objectGenerationCount; }
    const std::vector<engine::Ref<ParalaxItem>>& List_ParalaxItem() const { return list_ParalaxItem; }

    // The view the layers place their items against: the main camera's position and its view size.
    static engine::Vector3 CameraPosition();
    static engine::Vector2 CameraSize();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateNextGenerationFixedDistance(ParalaxItem* curItem);
    void OnDistanceFixedUpdate(bool isManualUpdate);
    void StartGenerationTimer();
    void StopGenerationTimer();
    engine::Routine OnGenerateItemTimer();
    void ShiftItems(float shift);
    // The generation steps, one item; GenerateItem guards against generating without end.
    void MakeItem();
    bool OverlapsLiveItem(ParalaxItem* item, int& attempts);
    void AcceptItem(ParalaxItem* item);
    // Along the axis, against the newest live item or the start line.
    float AlongAxisStart(ParalaxItem* item, float base);
    bool IsHorizontal() const { return directionMode == DIRECTION_MODE::horisontal; }
    bool IsForward() const { return itemMoveDirection == ITEM_MOVE_DIRECTION_MODE::forward; }

    int m_generationDepth = 0;  // generations running inside one another
};

}  // namespace game
