/*
 * Holds the settings, the finger records and the event outlets of an object that can be touched,
 * dragged and swiped. Init belongs after the references are assigned, since it looks up the
 * receivers and hooks into the lifter and swipe scripts. A finger has to be recorded as Began
 * through SetTouchPosition before its distance or its release position can be worked out. The
 * lifter, velocity and swipe scripts and the receivers are optional, and one left empty is
 * skipped.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/COORDINATE_USING_TYPE.h"
#include "game/input/ITouchObject_Down.h"
#include "game/input/ITouchObject_Lifter.h"
#include "game/input/ITouchObject_Swipe.h"
#include "game/input/ITouchObject_Up.h"
#include "game/input/ITouchObject_Update.h"
#include "game/input/PositionStruct.h"
#include "game/input/TOUCH_OBJECT_TAG.h"
#include "game/input/TouchObject_Lifter.h"
#include "game/input/TouchObject_Swipe.h"
#include "game/input/TouchObject_Velocity.h"
#include "game/input/TouchStruct.h"
#include "game/presentation/objectSizeGetter.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

// Makes a scene object touchable: its hit test, its per-finger records, dragging, and the forwarding
// of touch events to the game code that owns it.
class TouchObject : public engine::Component {
public:
    // Selects which of the self fields below the hit test reads; the others are ignored even when
    // they are set.
    enum class TOUCH_REGESTRATION_TYPE : std::int32_t {
        none = 0,
        spriteRenderer = 1,
        collider2D = 2,
        objectSize = 3,
        list_spriteRenderer = 4,
        list_collider2D = 5,
        list_objectSize = 6,
    };
    enum class CAMERA_USING_TYPE : std::int32_t { Main = 0, UI = 1 };
    using COORDINATE_USING_TYPE = game::COORDINATE_USING_TYPE;
    // What a release does to a movable object: none leaves it where it was dropped, drag depth
    // included, start_pos restores x, y and z from the touch-down, and start_z_order restores z
    // alone. The lifter's offset is added in each case.
    enum class ENDED_EVENT_TYPE : std::int32_t { none = 0, start_pos = 1, start_z_order = 2 };

    using TouchCallback = std::function<void(TouchObject*, const std::vector<engine::Touch>&)>;

    // These six callbacks run after the receiver component has handled the same event, and an
    // empty one is skipped.
    TouchCallback OnTouchObject_TouchDown;
    TouchCallback OnTouchObject_TouchUp;
    TouchCallback OnTouchObject_TouchUpOutside;
    TouchCallback OnTouchObject_TouchUpUniversal;
    TouchCallback OnTouchObject_DownMove_Update;
    TouchCallback OnTouchObject_DownStay_Update;
    // When set, it replaces the component's own transform for depth and distance, and for dragging
    // unless moveTransform is set.
    engine::Ref<engine::Transform> _transform;
    // Searched by Init for the receivers that were not assigned directly.
    engine::Ref<engine::GameObject> objectEventReceiver;
    engine::Ref<engine::Component> parentComponent;
    // Read by the touch controller's list worker when it removes a group, so written atomically.
    std::atomic<TOUCH_OBJECT_TAG> touchObjectTag = TOUCH_OBJECT_TAG::def;
    // With the default, none, the object is never hit.
    TOUCH_REGESTRATION_TYPE touchRegType = TOUCH_REGESTRATION_TYPE::none;
    CAMERA_USING_TYPE cameraUsingType = CAMERA_USING_TYPE::Main;
    // Gates the release handling and the velocity reset at touch-down. GetMovePosition and
    // UpdateMovePosition do not test it, so their caller has to.
    bool isCanMove = false;
    bool isCanSwipe = false;
    engine::Ref<engine::SpriteRenderer> selfSpriteRenderer;
    engine::Ref<engine::Collider2D> selfCollider2D;
    engine::Ref<objectSizeGetter> selfSizeGetter;
    std::vector<engine::Ref<engine::SpriteRenderer>> list_SelfSpriteRenderer;
    std::vector<engine::Ref<engine::Collider2D>> list_SelfCollider2D;
    std::vector<engine::Ref<objectSizeGetter>> list_SelfSizeGetter;
    // Also picks which position of the PositionStruct is read as the shift in GetMovePosition.
    COORDINATE_USING_TYPE moveCoordUsing = COORDINATE_USING_TYPE::worldPoint;
    // Set this before the first drag to move something other than the object itself; MoveTransform
    // fills it when it is empty.
    engine::Ref<engine::Transform> moveTransform;
    ENDED_EVENT_TYPE endedEventType = ENDED_EVENT_TYPE::none;
    engine::Ref<TouchObject_Lifter> script_Lifter;
    engine::Ref<TouchObject_Velocity> script_Velocity;
    // World depth given to a dragged position, in place of the object's resting depth.
    float objectMoveZOrder = -50.0f;
    engine::Ref<TouchObject_Swipe> script_Swipe;
    engine::Ref<ITouchObject_Down> eventReceiverDown;
    engine::Ref<ITouchObject_Up> eventReceiverUp;
    engine::Ref<ITouchObject_Update> eventReceiverUpdate;
    engine::Ref<ITouchObject_Swipe> eventReceiverSwipe;
    engine::Ref<ITouchObject_Lifter> eventReceiverLifter;
    // A deque keeps the records in place as more fingers arrive, so a returned record stays valid.
    std::deque<TouchStruct> list_TouchStruct;

    void Init();
    bool CheckContainsPos(engine::Vector3 screenTouchPos) const;
    // Never null; the record belongs to list_TouchStruct, so the caller must not delete it.
    TouchStruct* SetTouchPosition(engine::Vector3 screenPos, int fingerID, engine::TouchPhase touchPhase);
    // With onlyTouches a finger that has been lifted gives null; without it, its last record is
    // returned.
    TouchStruct* GetTouchStruct(int fingerID, bool onlyTouches);
    std::vector<int> GetTouchesFingerID() const;
    void SetTouchEnd(int fingerID);
    void SetTouchEnd();
    // Leaves the named finger's flag as it is; it does not bring an ended finger back.
    void SetTouchEndExcept(int fingerID);
    // Raises up-outside but not the universal up, so the release position is not applied from
    // here.
    void SetTouchUpOutsideManual();
    bool IsLockToCheck() const { return isLockToCheck; }
    // Ends every finger on the object silently, whichever value is written.
    void SetIsLockToCheck(bool value);
    // Callers must allow for null: the hit test then misses, and moves in screen or viewport space
    // keep x and y.
    engine::Camera* GetWatchCamera() const;
    engine::Transform* MoveTransform();
    virtual float GetZOrder();
    float GetStartTouchDistance(int fingerID);
    float GetShiftVelocity() const;
    // With no shift: the dragged transform's x and y; always at z = objectMoveZOrder.
    engine::Vector3 GetMovePosition(const PositionStruct* shiftStruct);
    void UpdateMovePosition(engine::Vector3 newWorldPos);

    void OnTouch_EventDown(const std::vector<engine::Touch>& touches);
    void OnTouch_EventUp(const std::vector<engine::Touch>& touches);
    void OnTouch_EventUpOutside(const std::vector<engine::Touch>& touches);
    // The only one of the up events that applies endedEventType and releases the lifter.
    void OnTouch_EventUpUniversal(const std::vector<engine::Touch>& touches);
    void OnTouch_EventMove_DownUpdate(const std::vector<engine::Touch>& touches);
    void OnTouch_EventDown_StayUpdate(const std::vector<engine::Touch>& touches);
    engine::Vector3 OnTouch_EventDownPosition(engine::Vector3 newWorldPos);
    void OnLifter_PositionUpdate(engine::Vector2 shift);
    void OnSwipe_Swipe(TouchObject_Swipe::SWIPE_DIRECTION swipeDirection);

    // Leaves the touch controller's watch list and its queued requests at once, so the list worker
    // never meets a dead object.
    ~TouchObject() override;

private:
    // CheckContainsPos does not look at this flag, so a caller has to ask IsLockToCheck itself.
    bool isLockToCheck = false;

    engine::Transform* OwnTransform() const;
    void WireLifter();
    void OnTouch_EndAction(const std::vector<engine::Touch>& touches);
    bool SpriteContains(const engine::SpriteRenderer* renderer, engine::Vector3 world) const;
    bool ColliderContains(const engine::Collider2D* collider, engine::Vector3 screen) const;
    bool SizeContains(objectSizeGetter* sizeGetter, engine::Vector3 world) const;
    template <typename T>
    void FillReceiver(engine::Ref<T>& field) const;
};

}  // namespace game
