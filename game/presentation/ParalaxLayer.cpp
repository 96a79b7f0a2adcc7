/*
 * Moves a layer's items each frame and generates new ones in one of three modes. Update calls
 * Move, which shifts the live items, and their show and hide callbacks come back to the layer. In
 * adjacent mode a show event generates the next item; in time mode a routine does, and in
 * fixed-distance mode a comparison of totalDistance with a moving threshold. All three go through
 * GenerateItem, MakeItem and AcceptItem, which draw on the pool and append to list_ParalaxItem,
 * whose last live entry anchors the next placement. Init must run first, as it fills the pool and
 * sets the first threshold.
 */
#include "game/presentation/ParalaxLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/presentation/ParalaxController.h"
#include "game/presentation/ParalaxItem.h"
#include "game/presentation/UsefulFeatures.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
const std::string kTimerRoutine = "OnGenerateItemTimer";
constexpr float kStickyOverlap = 0.0025f;  // sticky neighbours overlap by this much, so no seam shows
constexpr int kMaxItemsAtOnce = 256;       // far more than any view holds

// The vector is a range, not a point: x is the lower bound and y the upper.
float RandomIn(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }
}  // namespace

engine::Vector3 ParalaxLayer::CameraPosition() {
    const engine::Camera* cam = engine::Camera::main();
    return cam != nullptr ? cam->transform()->position() : engine::Vector3{};
}

engine::Vector2 ParalaxLayer::CameraSize() { return UsefulFeatures::CameraSize(); }

void ParalaxLayer::Init() {
    curSpeed = 0.0f;
    GenerateStartObjects();
    const engine::Vector2 view = CameraSize();
    // The first threshold is half the view scaled by the start factor. A horizontal forward layer
    // with factor -1 and a view 20 wide gets -1 * 20 * -0.5 = 10.
    nextGenerationFixedDistance = IsHorizontal() ? startGeneraionKoef * view.x * (IsForward() ? -0.5f : 0.5f)
                                                 : startGeneraionKoef * view.y * (IsForward() ? 0.5f : -0.5f);
    // Time mode does nothing here: curSpeed is still 0, and the timer waits for SetSpeed.
    if (itemGenerationMode == ITEM_GENERATION_MODE::distance_fixed) UpdateNextGenerationFixedDistance(nullptr);
    else if (itemGenerationMode == ITEM_GENERATION_MODE::distance_between) GenerateItem();
}

// Items already in the list go to the pool first, so a repeated Init starts with an empty layer. A
// template that yields no object ends only its own inner loop, and the next template is still
// tried.
void ParalaxLayer::GenerateStartObjects() {
    for (const auto& item : list_ParalaxItem)
        if (item) addObject(item.get());
    list_ParalaxItem.clear();
    for (int id = 0; id < static_cast<int>(prefabObjectList.size()); ++id) {
        for (int n = 0; n < startGenerationPoolCount; ++n) {
            ObjectPoolItemList* obj = getNewObject(id);
            if (obj == nullptr) break;
            addObject(obj, id);
        }
    }
}

void ParalaxLayer::SetSpeed(float _speed) {
    // The sign is kept, because it gives the direction of travel: factor 0.5 and speed -4 give -2.
    curSpeed = speedKoef * _speed;
    if (curSpeed != 0.0f) StartGenerationTimer();
    else StopGenerationTimer();
}

void ParalaxLayer::StartGenerationTimer() {
    // The flag keeps repeated SetSpeed calls from restarting a wait that is already running, which
    // would push the next item back each time.
    if (itemGenerationMode != ITEM_GENERATION_MODE::time || isStartGenerationTimer) return;
    isStartGenerationTimer = true;
    StartRoutine(kTimerRoutine, OnGenerateItemTimer());
}

void ParalaxLayer::StopGenerationTimer() {
    // Without clearing the flag here, StartGenerationTimer would refuse every later start.
    isStartGenerationTimer = false;
    StopRoutine(kTimerRoutine);
}

engine::Routine ParalaxLayer::OnGenerateItemTimer() {
    // A new duration is drawn for each wait. If MakeItem returns early because generation is off
    // or there are no templates, nothing restarts the timer and the chain ends here.
    co_await engine::WaitForSeconds{RandomIn(itemsGenerayionTime)};
    isStartGenerationTimer = false;  // this wait is over; a generated item starts the next one
    GenerateItem();
}

// The engine stops the timer with the object; it starts again with the object while the layer moves.
void ParalaxLayer::OnDisable() { StopGenerationTimer(); }

void ParalaxLayer::OnEnable() {
    if (curSpeed != 0.0f) StartGenerationTimer();
}

void ParalaxLayer::Update() {
    if (engine::Time::timeScale() != 0.0f && (GetCurSpeed() != 0.0f || selfItemSpeed != 0.0f)) Move();
}

void ParalaxLayer::Move() {
    const float shift = (GetCurSpeed() + selfItemSpeed) * engine::Time::deltaTime();
    // The distance counts selfItemSpeed too: speeds of -2 and 0.5 over 0.02 seconds shift the
    // items by -0.03 and add 0.03.
    totalDistance += std::fabs(shift);
    ShiftItems(shift);
    OnDistanceFixedUpdate(false);
}

void ParalaxLayer::OnManualMoveUpdate(float dist) {
    // Unlike Move, this adds the signed distance before speedKoef is applied, so totalDistance can
    // shrink and does not equal the shift of the items.
    totalDistance += dist;
    ShiftItems(speedKoef * dist);
    OnDistanceFixedUpdate(true);
}

// Newest first: an item that enters generates the next one after the newest has moved. An item that
// leaves takes itself out of the list, which the index walk allows.
void ParalaxLayer::ShiftItems(float shift) {
    // Removing entry i moves only entries already visited, so i - 1 is still the right next one.
    // Items appended during the walk lie beyond the index and are not shifted in this pass.
    for (std::size_t i = list_ParalaxItem.size(); i-- > 0;) {
        // A callback may remove several items at once, leaving the index past the end; the walk
        // then goes down until it is in range again.
        if (i >= list_ParalaxItem.size()) continue;
        if (ParalaxItem* item = list_ParalaxItem[i].get()) item->SetShift(shift, directionMode, itemMoveDirection);
    }
}

void ParalaxLayer::OnDistanceFixedUpdate(bool isManualUpdate) {
    if (itemGenerationMode != ITEM_GENERATION_MODE::distance_fixed) return;
    bool due = false;
    if (!isManualUpdate) {
        // Moving by speed counts the distance without its sign, so it only grows, whichever way the
        // items go.
        due = totalDistance >= nextGenerationFixedDistance;
    } else if (IsHorizontal()) {
        due = IsForward() ? totalDistance <= nextGenerationFixedDistance : totalDistance >= nextGenerationFixedDistance;
    } else {
        due = IsForward() ? totalDistance >= nextGenerationFixedDistance : totalDistance <= nextGenerationFixedDistance;
    }
    // One call generates at most one item, even when a long step has passed several thresholds.
    if (due) GenerateItem();
}

// Advances the threshold from its previous value, not from totalDistance, so a late frame does not
// add to the spacing. After an item it grows by a random offset plus the item's size along the
// axis, so offset 2 and size 3 add 5. Without an item it grows by a fifth of the offset, here 0.4,
// for an early retry.
void ParalaxLayer::UpdateNextGenerationFixedDistance(ParalaxItem* curItem) {
    const float r = RandomIn(IsHorizontal() ? itemsOffsetX : itemsOffsetY);
    if (curItem == nullptr) {
        nextGenerationFixedDistance += r / 5.0f;
        return;
    }
    const engine::Vector2 size = curItem->Size();
    nextGenerationFixedDistance += r + (IsHorizontal() ? size.x : size.y);
}

void ParalaxLayer::OnParalaxItemShow(ParalaxItem* /*item*/) {
    if (itemGenerationMode == ITEM_GENERATION_MODE::distance_between) GenerateItem();
}

void ParalaxLayer::OnParalaxItemHide(ParalaxItem* item) {
    // The item goes first, so the empty test below sees only the remaining ones. The pointer is
    // only compared here.
    std::erase_if(list_ParalaxItem, [item](const engine::Ref<ParalaxItem>& live) { return live.get() == item; });
    if (!isActiveGeneration && list_ParalaxItem.empty() && itemGenerationMode == ITEM_GENERATION_MODE::distance_between &&
        OnParalaxLayerGenerationComplete) {
        // The local copy keeps the function alive while it runs, even if it clears or replaces the
        // member.
        const auto callback = OnParalaxLayerGenerationComplete;
        callback(this);
    }
    // This one is called for every hidden item in every mode, whether or not items remain.
    if (OnParalaxLayerGenerationLayerDestroy) {
        const auto callback = OnParalaxLayerGenerationLayerDestroy;
        callback(this);
    }
}

// Draws a random entry from the caller's list. With remove_prefab the entry is also erased from
// it, so a retry draws from the others; the caller must therefore pass a copy, as MakeItem does.
// The shared pointer is copied before the erase and stays valid.
std::shared_ptr<const ObjectPoolPrefab> ParalaxLayer::GetParalaxItemPrefabs(PrefabList& list_prefabs) {
    if (list_prefabs.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list_prefabs.size())));
    std::shared_ptr<const ObjectPoolPrefab> prefab = list_prefabs[index];
    if (watchdowIntersectAction == WATCHDOG_INTERSECT_ACTION::remove_prefab)
        list_prefabs.erase(list_prefabs.begin() + static_cast<std::ptrdiff_t>(index));
    return prefab;
}

ParalaxItem* ParalaxLayer::GetParalaxItem(const ObjectPoolPrefab* prefab) {
    ObjectPoolItemList* obj = getObject(prefab);
    auto* item = dynamic_cast<ParalaxItem*>(obj);
    if (obj != nullptr && item == nullptr) {
        engine::Log::Warning("Parallax layer {}: template {} makes no parallax item", gameObject()->name(), prefab->name);
        // The object was already taken from the pool, so it goes back before null is returned;
        // MakeItem then gives up this generation.
        addObject(obj);
    }
    return item;
}

void ParalaxLayer::InitItem(ParalaxItem* item) { item->Init(); }

void ParalaxLayer::SetUsersParam(ParalaxItem* item) { item->SetUserParam(); }

void ParalaxLayer::GenerateItem() {
    // In adjacent mode an item shown where it is placed makes the next one at once. Items that do not
    // move on (no size, no offset) would be placed in view one over another without end.
    if (m_generationDepth >= kMaxItemsAtOnce) {
        engine::Log::Warning("Parallax layer {}: {} items at once and the view is not full; its items do not move on", gameObject()->name(), kMaxItemsAtOnce);
        return;
    }
    ++m_generationDepth;
    MakeItem();
    --m_generationDepth;
}

// Makes and places one item, retrying while it overlaps a live one. Without remove_prefab the same
// item is placed again with new random offsets; with it, the item returns to the pool and another
// template is drawn. The held item leaves by AcceptItem or back to the pool, never both.
void ParalaxLayer::MakeItem() {
    if (!isActiveGeneration || prefabObjectList.empty()) return;
    // Templates are removed from this copy only, so the next generation has the full choice again.
    PrefabList working = prefabObjectList;
    // Restarting the wait here measures it from this generation, and a failed placement still
    // leaves a timer running. In the other modes the start does nothing.
    StopGenerationTimer();
    StartGenerationTimer();
    const engine::Vector2 crossRange = IsHorizontal() ? itemsOffsetY : itemsOffsetX;
    const bool removePrefab = watchdowIntersectAction == WATCHDOG_INTERSECT_ACTION::remove_prefab;
    ParalaxItem* held = nullptr;
    int attempts = 0;
    for (bool first = true;; first = false) {
        if (!first && removePrefab && held != nullptr) {
            addObject(held);
            held = nullptr;
        }
        // Reached only with remove_prefab, and after the held item went back. With three
        // overlapping templates, the fourth pass ends here.
        if (working.empty()) break;
        // The test comes before the next placement: with a limit of 5, six overlaps are allowed
        // and the seventh pass gives up.
        if (attempts > maxWachdogCount) {
            engine::Log::Warning("wachdog Error");
            if (itemGenerationMode == ITEM_GENERATION_MODE::distance_fixed) UpdateNextGenerationFixedDistance(nullptr);
            if (held != nullptr) addObject(held);
            return;
        }
        if (held == nullptr) {
            const std::shared_ptr<const ObjectPoolPrefab> prefab = GetParalaxItemPrefabs(working);
            held = prefab ? GetParalaxItem(prefab.get()) : nullptr;
            if (held == nullptr) break;
            InitItem(held);
            held->transform()->SetParent(transform());
        }
        engine::Vector2 crossRangeUsed;
        // The item must stand at its candidate position before the overlap check, which receives
        // only the item.
        held->transform()->SetPosition(GetItemStartPos(held, crossRange, crossRangeUsed));
        if (!held->isCheckToIntersect || !OverlapsLiveItem(held, attempts)) {
            AcceptItem(held);
            return;
        }
    }
    // No item could be made: in fixed-distance mode the next try comes a little later.
    if (itemGenerationMode == ITEM_GENERATION_MODE::distance_fixed) UpdateNextGenerationFixedDistance(nullptr);
}

// One counted try; without a controller there is nothing to overlap.
bool ParalaxLayer::OverlapsLiveItem(ParalaxItem* item, int& attempts) {
    ++attempts;
    ParalaxController* controller = ParalaxController::instance;
    ParalaxItem* checked = nullptr;
    return controller != nullptr && controller->CheckItemsColliderIntersect(item, checked);
}

void ParalaxLayer::AcceptItem(ParalaxItem* item) {
    // The number is taken before the count rises, so the first item gets 0.
    item->itemGenerationNum = objectGenerationCount;
    SetUsersParam(item);
    // The callbacks are stored in the item, which may outlive the layer, so they hold a checked
    // reference instead of a bare this.
    const engine::Ref<ParalaxLayer> self(this);
    item->OnParalaxItemShow = [self](ParalaxItem* shown) {
        if (self) self->OnParalaxItemShow(shown);
    };
    item->OnParalaxItemHide = [self](ParalaxItem* hidden) {
        if (self) self->OnParalaxItemHide(hidden);
    };
    ++objectGenerationCount;
    // The item must be listed, and the count raised, before SetShift below: showing it may
    // generate the next item at once, which is placed against the last entry. With a maximum of 3,
    // the third item turns generation off first, so its show event adds none.
    list_ParalaxItem.emplace_back(item);
    SetUsersParamAfterAddToList(item);
    // The field, not the setter: the item just made has not been shown and must stay.
    if (maxObjectGenerationCount > 0 && objectGenerationCount >= maxObjectGenerationCount) isActiveGeneration = false;
    // An item placed in view is shown at once (and in adjacent mode brings the next one).
    item->SetShift(0.0f, directionMode, itemMoveDirection);
    if (itemGenerationMode == ITEM_GENERATION_MODE::distance_fixed) UpdateNextGenerationFixedDistance(item);
}

engine::Vector3 ParalaxLayer::GetItemStartPos(ParalaxItem* item, engine::Vector2 shiftBorder, engine::Vector2& shiftBorderUpdate) {
    shiftBorderUpdate = shiftBorder;
    const engine::Vector3 c = CameraPosition();
    const engine::Vector2 view = CameraSize();
    const engine::Vector2 s = item->Size();
    engine::Vector3 pos = transform()->position();
    if (IsHorizontal()) {
        // The start line is relative to the camera: camera at 0, view 20 wide and factor -1 give
        // -10, before the box offset.
        pos.x = c.x + startGeneraionKoef * view.x / 2.0f + item->BoxDistance(0, 0).x;
        // With use_layer the pivot adjusts the layer's own y; the other three replace it. For a
        // view 10 high and an item 2 high, top gives 4 and bottom gives -4.
        switch (item->itemAllignType) {
            case ParalaxItem::ALLIGN_ITEM_TYPE::use_layer:
                if (cameraPivot == CAMERA_PIVOT::bottom) pos.y += s.y / 2.0f - view.y / 2.0f;
                else if (cameraPivot == CAMERA_PIVOT::top) pos.y += view.y / 2.0f - s.y / 2.0f;
                break;
            case ParalaxItem::ALLIGN_ITEM_TYPE::top: pos.y = view.y / 2.0f - s.y / 2.0f; break;
            case ParalaxItem::ALLIGN_ITEM_TYPE::bottom: pos.y = s.y / 2.0f - view.y / 2.0f; break;
            case ParalaxItem::ALLIGN_ITEM_TYPE::fixed_position: pos.y = item->allignItemFixedPosition; break;
        }
        // This puts the item's top or bottom edge, instead of its own position, on the y chosen
        // above.
        if (itemAllignMode == ITEM_ALLIGN_MODE::top) pos.y += item->BoxDistance(0, 1).y;
        else if (itemAllignMode == ITEM_ALLIGN_MODE::bottom) pos.y += item->BoxDistance(0, -1).y;
    } else {
        if (cameraPivot == CAMERA_PIVOT::right) pos.x = view.x / 2.0f;
        else if (cameraPivot == CAMERA_PIVOT::left) pos.x = -view.x / 2.0f;
        if (itemAllignMode == ITEM_ALLIGN_MODE::left) pos.x += item->BoxDistance(-1, 0).x;
        else if (itemAllignMode == ITEM_ALLIGN_MODE::right) pos.x += item->BoxDistance(1, 0).x;
        // Forward flips the sign: with factor -1 and a view 10 high, the start line is 5 above the
        // camera for forward and 5 below for reverse.
        pos.y = c.y + item->BoxDistance(0, 0).y + startGeneraionKoef * (IsForward() ? -view.y / 2.0f : view.y / 2.0f);
    }
    // References into pos let the rest serve both directions, and writing through them changes the
    // result.
    float& along = IsHorizontal() ? pos.x : pos.y;
    float& cross = IsHorizontal() ? pos.y : pos.x;
    along = AlongAxisStart(item, along);
    // A sticky item moves back towards its neighbour by the overlap. Others get a random gap,
    // except the first item ever made, which keeps the start line.
    if (item->isStickyItem) along += IsForward() ? -kStickyOverlap : kStickyOverlap;
    else if (objectGenerationCount != 0) along += RandomIn(IsHorizontal() ? itemsOffsetX : itemsOffsetY);
    cross += RandomIn(shiftBorder);
    // These modes discard the along value computed above and keep only the cross one. Camera at 0,
    // view 20 wide, forward and a centred item 4 wide give 10 + 2 = 12, so its left edge is at 10.
    if (itemGenerationMode != ITEM_GENERATION_MODE::distance_between) {
        // Just outside the view, on the side where items enter: the item's leading edge on the view's edge.
        const float edge = IsHorizontal() ? c.x + (IsForward() ? view.x : -view.x) / 2.0f : c.y + (IsForward() ? view.y : -view.y) / 2.0f;
        const float side = IsForward() ? -1.0f : 1.0f;
        along = edge + (IsHorizontal() ? item->BoxDistance(side, 0).x : item->BoxDistance(0, side).y);
    }
    return pos;
}

// The first item sits against the start line; later ones touch the newest live item on the side from
// which items come (the item's near edge on the newest one's far edge), or share its position when
// item sizes are not counted.
float ParalaxLayer::AlongAxisStart(ParalaxItem* item, float base) {
    ParalaxItem* newest = nullptr;
    // Entries whose item is gone are skipped, so a dead last entry does not hide an older live
    // one.
    for (auto it = list_ParalaxItem.rbegin(); it != list_ParalaxItem.rend() && newest == nullptr; ++it) newest = it->get();
    const bool horizontal = IsHorizontal();
    if (newest == nullptr) {
        const float half = (horizontal ? item->Size().x : item->Size().y) / 2.0f;
        const float toStart = horizontal || IsForward() ? half : -half;
        // From a line at -10, a horizontal item 4 wide is centred at -8 for start and at -12 for
        // end.
        if (firstIemGenerationPosition == ITEM_START_POSITION::start) return base + toStart;
        if (firstIemGenerationPosition == ITEM_START_POSITION::end) return base - toStart;
        return base;
    }
    if (!isGenerationModeIncludeItemSize) return horizontal ? newest->transform()->position().x : newest->transform()->position().y;
    const float s = IsForward() ? 1.0f : -1.0f;
    // Going forward, a newest item centred at 0 and 4 wide ends at 2, so a centred item 6 wide
    // goes to 2 + 3 = 5.
    return horizontal ? newest->BoxPoint(s, 0).x + item->BoxDistance(-s, 0).x : newest->BoxPoint(0, s).y + item->BoxDistance(0, -s).y;
}

void ParalaxLayer::RemoveAllItems() {
    const std::vector<engine::Ref<ParalaxItem>> items = list_ParalaxItem;  // items take themselves out
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (ParalaxItem* item = it->get()) item->DestroyItem();
    // This also drops entries whose item was already gone and could not take itself out.
    list_ParalaxItem.clear();
}

void ParalaxLayer::SetIsActiveGeneration(bool value) {
    isActiveGeneration = value;
    if (value) return;
    // Walking backwards lets entries be erased without skipping any. Shown items stay and leave
    // the view normally.
    for (std::size_t i = list_ParalaxItem.size(); i-- > 0;) {
        ParalaxItem* item = list_ParalaxItem[i].get();
        if (item != nullptr && item->isShow) continue;
        if (item != nullptr) engine::Object::Destroy(item->gameObject());
        list_ParalaxItem.erase(list_ParalaxItem.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace game
