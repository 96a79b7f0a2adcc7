#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/routine/Behaviour.h"
#include "game/input/ITouchController.h"
#include "game/input/PositionStruct.h"
#include "game/input/TOUCH_OBJECT_TAG.h"
#include "game/input/TouchController_EventStruct.h"
#include "game/input/TouchController_ListOperation.h"
#include "game/input/TouchController_ListWorker.h"
#include "game/input/TouchController_ObjectSort.h"
#include "game/input/TouchController_TouchesStruct.h"
#include "game/input/TouchObject.h"
#include "game/input/TouchObject_Velocity.h"
#include "game/input/TouchStruct.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

// The one place where the game reads touches. Every frame it hit-tests the watched touch objects,
// lets the sorter give each finger to one object, drags movable objects and sends the events to the
// objects and to every registered receiver.
class TouchController : public engine::Behaviour {
public:
    // Set at creation; cleared when this controller is destroyed, so no level keeps a dead one.
    static inline TouchController* instance = nullptr;

    bool isUseMultitouch = false;
    engine::Ref<TouchController_ObjectSort> script_ObjectSort;
    engine::Ref<TouchObject_Velocity> script_Velocity;
    // Read and changed only under WatchLock().
    std::vector<engine::Ref<TouchObject>> list_WatchTouchObject;
    std::vector<TouchController_EventStruct> list_EventStruct;
    bool isWatchEnable = true;
    // Deques keep the records in place as new fingers arrive, so a returned record stays valid.
    std::deque<TouchStruct> list_SimpleTouchStructGUI;
    std::deque<TouchStruct> list_SimpleTouchStructMAIN;
    std::vector<TOUCH_OBJECT_TAG> list_LockObjectTag;

    TouchController();
    ~TouchController() override;

    void AddObject(TouchObject* obj);
    void AddObjectWithTouch(TouchObject* obj, const std::vector<engine::Touch>& touches);
    void RemoveObject(TouchObject* obj);
    void RemoveObjects(TOUCH_OBJECT_TAG objTag);
    void RemoveAllObjects();
    void LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag);
    bool CheckLockWatchObject(TOUCH_OBJECT_TAG objectTag) const;
    void AddEventReceiver(ITouchController* e);
    void RemoveEventReceiver(ITouchController* e);
    void EnableEventReceiver(ITouchController* e, bool flag);
    TouchController_EventStruct* GetEventStruct(ITouchController* e);
    void TouchesResetAll(TouchObject* objectExcept);
    std::optional<TouchStruct> TouchObjectUp_Manual(TouchObject* obj);
    void TouchObjectDown_Manual(TouchObject* obj, int fingerId, engine::Vector3 screenPos);
    TouchStruct* GetSimpleTouchStruct(int fingerID);
    PositionStruct GetSimpleUpdatPositionShift(const std::vector<engine::Touch>& touches);
    std::vector<TouchObject*> GetTouchesObjects(const std::vector<int>& fingers);
    int GetMovingObjectCount();
    int GetTouchesCount() const;
    float GetScrollVelocity() const;
    bool IsWatchEnable() const { return isWatchEnable; }
    void SetIsWatchEnable(bool value) { isWatchEnable = value; }
    static engine::Vector3 GetScreenTouchPos(const engine::Touch& touch);

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The re-entrant lock of the watch list, held by the list worker while it changes the list.
    std::recursive_mutex& WatchLock() { return m_watchLock; }
    // Blocks until the list requests made so far have taken effect (not from inside a handling).
    void WaitListOperations();
    // Drops a destroyed object from the watch list and from the queued requests at once.
    void ForgetObject(TouchObject* obj);

    // One frame of touch reading and handling; the frame routine calls it.
    void WatchUpdate();
    // The three handlings of one frame's touches, in the phases the controller knows.
    void OnTouch_Began(const std::vector<engine::Touch>& touches);
    void OnTouch_Moved(const std::vector<engine::Touch>& touches);
    void OnTouch_Ended(const std::vector<engine::Touch>& touches);

private:
    class ScanLock;
    struct FrameTouches {
        std::vector<engine::Touch> began;
        std::vector<engine::Touch> moved;
        std::vector<engine::Touch> ended;
    };

    engine::Routine OnWatch_Update();
    FrameTouches ReadTouches() const;
    void SetSimpleScreenTouchPos(const std::vector<engine::Touch>& touches);
    void EndObjectTouches(const std::vector<engine::Touch>& touches);
    void NoteHeld(TouchObject* obj);
    void ReleaseUnwatched(const std::vector<engine::Touch>& touches);
    void ApplyListOperation(const TouchController_ListOperation& operation);
    void RequestListOperation(TouchController_ListOperation operation);
    void RemoveTagged(TOUCH_OBJECT_TAG objTag);
    void MoveHeldObject(TouchObject* obj, const std::vector<engine::Touch>& touches);
    template <typename Fn>
    void SendToReceivers(Fn&& send);

    std::recursive_mutex m_watchLock;
    int m_scanDepth = 0;  // main-thread holds of the watch lock, so WaitListOperations can refuse
    // Objects the controller gave a finger to, watched or not any more; main thread only.
    std::vector<engine::Ref<TouchObject>> m_heldObjects;
    std::unique_ptr<TouchController_ListWorker> m_worker;
};

}  // namespace game
