/*
 * Turns the engine's touches into presses, drags and releases of the touch objects on a watch
 * list. A routine calls WatchUpdate once a frame; it waits for queued list changes, sorts the
 * touches by phase and handles began, moved and ended in that order. Each handler scans the list
 * under m_watchLock, collects the objects concerned and sends their events after letting the lock
 * go; only the drag position is asked for under it. Additions and removals are applied by a worker
 * thread under the same lock. The simple records follow the fingers themselves, whether or not
 * they hold an object.
 */
#include "game/input/TouchController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/input/ITouchCameras.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kFarAway = 10000.0f;

engine::Touch MakeTouch(int fingerId, engine::Vector2 position, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.fingerId = fingerId;
    touch.position = position;
    touch.phase = phase;
    return touch;
}

// The frame list entry of `obj`: objects are scanned in watch order, so an existing entry is the last.
void AddToEntry(std::vector<TouchController_TouchesStruct>& list, TouchObject* obj, const engine::Touch& touch) {
    if (!list.empty() && list.back().touchObject.get() == obj) {
        list.back().AddTouch(touch);
    } else {
        list.emplace_back(obj, touch);
    }
}

// Advances a finger's record by one step: the old current point becomes the previous one. A finger
// seen for the first time gets both points alike, so its first step is zero.
void UpdateSimpleRecord(std::deque<TouchStruct>& records, const engine::Touch& touch, const engine::Camera* camera) {
    const engine::Vector3 screen = TouchController::GetScreenTouchPos(touch);
    auto it = std::find_if(records.begin(), records.end(), [&](const TouchStruct& t) { return t.fingerID == touch.fingerId; });
    TouchStruct* record = nullptr;
    if (it != records.end()) {
        record = &*it;
        record->prevPositionStruct = record->curPositionStruct;
    } else {
        // Adding to the end of a deque leaves pointers to its other elements valid, so a record
        // handed out by GetSimpleTouchStruct survives the arrival of new fingers.
        record = &records.emplace_back(touch.fingerId);
        record->prevPositionStruct.SetScreenPos(screen, camera);
    }
    record->curPositionStruct.SetScreenPos(screen, camera);
    // Finger ids come back, and the record still holds the point of the last lift. Lifted at x =
    // 100 and set down at 700, the finger would otherwise seem to have moved 600.
    if (touch.phase == engine::TouchPhase::Began) record->prevPositionStruct = record->curPositionStruct;
    record->isTouches = touch.phase != engine::TouchPhase::Ended;
}

// A point the ended touch of a reset finger is moved to, off every object. Scaling the point keeps
// its direction from the origin; a point that would stay on the screen (at or next to the origin) is
// sent below and left of it instead.
engine::Vector2 FarOutside(engine::Vector2 screen) {
    const engine::Vector2 far = screen * kFarAway;
    // The point (3, 2) becomes (30000, 20000), well off the screen. The origin stays (0, 0) and
    // (0.05, 0) becomes only (500, 0), so these can still be on it and take the fixed point
    // instead.
    const bool onScreen = far.x >= 0.0f && far.y >= 0.0f && far.x <= static_cast<float>(engine::Screen::width()) &&
                          far.y <= static_cast<float>(engine::Screen::height());
    return onScreen ? engine::Vector2{-kFarAway, -kFarAway} : far;
}

bool HoldsAnyFinger(const TouchObject& obj) {
    return std::any_of(obj.list_TouchStruct.begin(), obj.list_TouchStruct.end(), [](const TouchStruct& t) { return t.isTouches; });
}

}  // namespace

// Holds the watch-list lock on the main thread and counts the hold, so that waiting for the worker
// from inside a scan is refused instead of deadlocking.
class TouchController::ScanLock {
public:
    // The count goes up after the lock is taken and down before it is released, so it changes only
    // under the lock. The mutex is recursive, so a call made during a scan may open another
    // ScanLock on the same thread.
    explicit ScanLock(TouchController& owner) : m_owner(owner), m_lock(owner.m_watchLock) { ++m_owner.m_scanDepth; }
    ~ScanLock() { --m_owner.m_scanDepth; }
    ScanLock(const ScanLock&) = delete;
    ScanLock& operator=(const ScanLock&) = delete;

private:
    TouchController& m_owner;
    std::scoped_lock<std::recursive_mutex> m_lock;
};

// The worker is this controller's own and is joined in its destructor, so the worker's callback
// can hold the controller itself.
TouchController::TouchController()
    : m_worker(std::make_unique<TouchController_ListWorker>(m_watchLock, [this](const TouchController_ListOperation& op) { ApplyListOperation(op); })) {
    instance = this;
}

TouchController::~TouchController() {
    m_worker.reset();  // joins the worker before the list it works on goes away
    // A newer controller may have taken over `instance`; destroying the older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

void TouchController::Awake() {
    StartRoutine("OnWatch_Update", OnWatch_Update());
}

engine::Routine TouchController::OnWatch_Update() {
    co_await engine::WaitForFrames{1};
    for (;;) {
        WatchUpdate();
        co_await engine::WaitForFrames{1};
    }
}

void TouchController::WatchUpdate() {
    if (!isWatchEnable) return;
    // Requests made during the last frame take effect before this frame's scan.
    m_worker->WaitIdle();
    const FrameTouches frame = ReadTouches();
    // Each touch sits in one of the three groups, so a finger that went down in this frame is
    // first dragged in a later one.
    if (!frame.began.empty()) OnTouch_Began(frame.began);
    if (!frame.moved.empty()) OnTouch_Moved(frame.moved);
    if (!frame.ended.empty()) OnTouch_Ended(frame.ended);
}

// The engine's touch list already carries the mouse of a desktop as finger 0, so one reading serves
// both: a held button is a moved finger and a lifted one an ended finger.
TouchController::FrameTouches TouchController::ReadTouches() const {
    FrameTouches frame;
    for (engine::Touch touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began: frame.began.push_back(touch); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // A resting finger counts as moved by nothing. Its records still advance, so the
                // previous point catches up with the current one and the last step is not applied
                // again.
                touch.phase = engine::TouchPhase::Moved;
                frame.moved.push_back(touch);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                touch.phase = engine::TouchPhase::Ended;
                frame.ended.push_back(touch);
                break;
        }
        // Without multitouch only the first touch of the engine's list is read.
        if (!isUseMultitouch) break;
    }
    return frame;
}

void TouchController::SetSimpleScreenTouchPos(const std::vector<engine::Touch>& touches) {
    // The world and viewport points depend on the camera, so each finger has one record per
    // camera.
    const engine::Camera* gui = ITouchCameras::GuiCamera();
    const engine::Camera* main = ITouchCameras::MainCamera();
    for (const engine::Touch& touch : touches) {
        UpdateSimpleRecord(list_SimpleTouchStructGUI, touch, gui);
        UpdateSimpleRecord(list_SimpleTouchStructMAIN, touch, main);
    }
}

template <typename Fn>
void TouchController::SendToReceivers(Fn&& send) {
    // A copy: receivers added or removed by a receiver take part from the next dispatch on.
    const std::vector<TouchController_EventStruct> receivers = list_EventStruct;
    // The enable flag is read from the copy too, so a receiver switched off by another still gets
    // the event under way. One that has been destroyed yields null and is skipped.
    for (const TouchController_EventStruct& entry : receivers)
        if (entry.isReceiveEnable)
            if (ITouchController* receiver = entry.eventReceiver.get()) send(*receiver);
}

void TouchController::OnTouch_Began(const std::vector<engine::Touch>& touches) {
    SetSimpleScreenTouchPos(touches);
    std::vector<TouchController_TouchesStruct> hits;
    {
        ScanLock lock(*this);
        for (const auto& ref : list_WatchTouchObject) {
            TouchObject* obj = ref.get();
            // The group lock is tested only here, when a finger goes down. Moves and releases test
            // IsLockToCheck alone, so locking a group does not by itself take a held object from
            // its finger.
            if (obj == nullptr || obj->IsLockToCheck() || CheckLockWatchObject(obj->touchObjectTag) || !obj->gameObject()->activeInHierarchy())
                continue;
            for (const engine::Touch& touch : touches) {
                const engine::Vector3 screen = GetScreenTouchPos(touch);
                if (!obj->CheckContainsPos(screen)) continue;
                obj->SetTouchPosition(screen, touch.fingerId, touch.phase);
                AddToEntry(hits, obj, touch);
                // Remembered apart from the watch list, so that ReleaseUnwatched still finds the
                // object if it is removed while held.
                NoteHeld(obj);
            }
        }
    }
    // Runs before any event goes out and before downCount is taken.
    if (TouchController_ObjectSort* sorter = script_ObjectSort.get()) sorter->OnTouch_Began_ListSort(hits);
    // A movable object is placed before the down events, so listeners find it already in position.
    for (const auto& entry : hits)
        if (TouchObject* obj = entry.touchObject.get(); obj != nullptr && obj->isCanMove) obj->UpdateMovePosition(obj->GetMovePosition(nullptr));
    if (!hits.empty()) {
        SendToReceivers([&](ITouchController& r) { r.OnTouch_Down(hits); });
        // The Ref is resolved anew for each object, as a receiver or an earlier object's callback
        // may have destroyed it.
        for (const auto& entry : hits)
            if (TouchObject* obj = entry.touchObject.get()) obj->OnTouch_EventDown(entry.touches);
    }
    const int downCount = static_cast<int>(hits.size());
    // Sent even when nothing was hit; a count of 0 tells the receiver that no watched object was
    // pressed.
    SendToReceivers([&](ITouchController& r) { r.OnTouchSimple_Down(touches, downCount); });
}

// Works in two scans with the update_start event between them: receivers must hear it before
// anything moves, and they are called without the lock. The first scan only sorts the held objects
// into movable and fixed ones, the second records the new points and drags.
void TouchController::OnTouch_Moved(const std::vector<engine::Touch>& touches) {
    SetSimpleScreenTouchPos(touches);
    std::vector<TouchController_TouchesStruct> moveList;
    std::vector<TouchController_TouchesStruct> stayList;
    {
        ScanLock lock(*this);
        for (const auto& ref : list_WatchTouchObject) {
            TouchObject* obj = ref.get();
            if (obj == nullptr || obj->IsLockToCheck()) continue;
            for (const engine::Touch& touch : touches)
                if (obj->GetTouchStruct(touch.fingerId, true) != nullptr) AddToEntry(obj->isCanMove ? moveList : stayList, obj, touch);
        }
    }
    // Taken once, so both update events report the same numbers even if a receiver changes the
    // list in between.
    const int moveCount = static_cast<int>(moveList.size());
    const int stayCount = static_cast<int>(stayList.size());
    SendToReceivers([&](ITouchController& r) { r.OnTouchSimple_DownUpdate(touches, moveCount, stayCount, EVENT_SENDING_POSITION::update_start); });
    {
        ScanLock lock(*this);
        // Goes over the watch list again instead of the two lists, because the receivers just
        // called may have released or removed objects.
        for (const auto& ref : list_WatchTouchObject)
            if (TouchObject* obj = ref.get()) MoveHeldObject(obj, touches);
    }
    for (const auto& entry : moveList)
        if (TouchObject* obj = entry.touchObject.get()) obj->OnTouch_EventMove_DownUpdate(entry.touches);
    for (const auto& entry : stayList)
        if (TouchObject* obj = entry.touchObject.get()) obj->OnTouch_EventDown_StayUpdate(entry.touches);
    SendToReceivers([&](ITouchController& r) { r.OnTouchSimple_DownUpdate(touches, moveCount, stayCount, EVENT_SENDING_POSITION::update_end); });
}

// Records the new points of the fingers the object holds and drags it by the average of their steps.
// Runs under the watch-list lock, the position receiver included.
void TouchController::MoveHeldObject(TouchObject* obj, const std::vector<engine::Touch>& touches) {
    std::vector<PositionStruct> shifts;
    for (const engine::Touch& touch : touches) {
        // Tested for each finger, since the object may have been locked or let go since the first
        // scan.
        if (obj->IsLockToCheck() || obj->GetTouchStruct(touch.fingerId, true) == nullptr) continue;
        const TouchStruct* record = obj->SetTouchPosition(GetScreenTouchPos(touch), touch.fingerId, touch.phase);
        // A fixed object still gets its finger's point recorded above; it just adds no shift.
        if (!obj->isCanMove) continue;
        PositionStruct shift(record->curPositionStruct);
        shift.SetDiff(record->prevPositionStruct);
        shifts.push_back(shift);
    }
    if (shifts.empty()) return;
    PositionStruct average;
    // Two fingers moving by 20 and 40 pixels drag the object by 30.
    average.SetAverage(shifts);
    // The average step gives a proposed place, the object's position callback may change it, and
    // only the result is applied.
    obj->UpdateMovePosition(obj->OnTouch_EventDownPosition(obj->GetMovePosition(&average)));
}

void TouchController::OnTouch_Ended(const std::vector<engine::Touch>& touches) {
    SetSimpleScreenTouchPos(touches);
    EndObjectTouches(touches);
}

// The ended handling after the simple records: the objects holding the fingers let go of them, over
// themselves or outside, and the receivers are told.
void TouchController::EndObjectTouches(const std::vector<engine::Touch>& touches) {
    std::vector<TouchController_TouchesStruct> upList;
    std::vector<TouchController_TouchesStruct> upOutsideList;
    {
        ScanLock lock(*this);
        for (const auto& ref : list_WatchTouchObject) {
            TouchObject* obj = ref.get();
            if (obj == nullptr || obj->IsLockToCheck()) continue;
            for (const engine::Touch& touch : touches) {
                if (obj->GetTouchStruct(touch.fingerId, true) == nullptr) continue;
                const engine::Vector3 screen = GetScreenTouchPos(touch);
                // Marks the finger as lifted, so from here on the object no longer counts as
                // holding it.
                obj->SetTouchPosition(screen, touch.fingerId, engine::TouchPhase::Ended);
                // Chosen per finger: an object with one finger lifted over it and another outside
                // it in the same frame lands in both lists, and gets the universal event once for
                // each.
                AddToEntry(obj->CheckContainsPos(screen) ? upList : upOutsideList, obj, touch);
            }
        }
    }
    // Follows the scan, so that watched objects have recorded their last point. It comes before
    // the events, because a callback may hand the finger to another object through
    // AddObjectWithTouch, and that hold would be dropped at once if this ran later.
    ReleaseUnwatched(touches);
    if (!upList.empty()) {
        SendToReceivers([&](ITouchController& r) { r.OnTouch_Up(upList); });
        for (const auto& entry : upList) {
            // The object is looked up twice because its own up event may destroy it.
            if (TouchObject* obj = entry.touchObject.get()) obj->OnTouch_EventUp(entry.touches);
            if (TouchObject* obj = entry.touchObject.get()) obj->OnTouch_EventUpUniversal(entry.touches);
        }
    }
    // Receivers get no list of these objects, only their number in the simple event below.
    for (const auto& entry : upOutsideList) {
        if (TouchObject* obj = entry.touchObject.get()) obj->OnTouch_EventUpOutside(entry.touches);
        if (TouchObject* obj = entry.touchObject.get()) obj->OnTouch_EventUpUniversal(entry.touches);
    }
    const int upCount = static_cast<int>(upList.size());
    const int upOutsideCount = static_cast<int>(upOutsideList.size());
    SendToReceivers([&](ITouchController& r) { r.OnTouchSimple_Up(touches, upCount, upOutsideCount); });
}

// Keeps one entry per object however many fingers hold it.
void TouchController::NoteHeld(TouchObject* obj) {
    if (std::none_of(m_heldObjects.begin(), m_heldObjects.end(), [&](const engine::Ref<TouchObject>& r) { return r.get() == obj; }))
        m_heldObjects.emplace_back(obj);
}

// A lifted finger lets go of every object it held, also of one that left the watch list meanwhile and
// so heard nothing: watched again, that object would otherwise follow the next finger of the same id
// without ever being touched down. Watched objects have let go in the scan already.
void TouchController::ReleaseUnwatched(const std::vector<engine::Touch>& touches) {
    // The condition does work as well: it lifts the ended fingers from each object, then drops
    // those that hold none. With fingers 0 and 1 on an object, lifting 0 keeps the entry and
    // lifting 1 removes it.
    std::erase_if(m_heldObjects, [&](const engine::Ref<TouchObject>& ref) {
        TouchObject* obj = ref.get();
        if (obj == nullptr) return true;
        for (const engine::Touch& touch : touches) obj->SetTouchEnd(touch.fingerId);
        return !HoldsAnyFinger(*obj);
    });
}

void TouchController::AddObject(TouchObject* obj) {
    if (obj == nullptr) {
        engine::Log::Warning("TouchController.AddObject: no object given; ignored");
        return;
    }
    // Runs on the calling thread, so the worker only has to put the object on the list.
    obj->Init();
    RequestListOperation({LIST_OPERATION_TYPE::add_object, obj, TOUCH_OBJECT_TAG::none});
}

// Adds an object that is pressed from the start, for touches whose began phase no scan will match
// to it. The press is written straight into the object, so it can be dragged once the queued
// addition is done. Only the object hears of the press; the receivers do not.
void TouchController::AddObjectWithTouch(TouchObject* obj, const std::vector<engine::Touch>& touches) {
    if (obj == nullptr) {
        engine::Log::Warning("TouchController.AddObjectWithTouch: no object given; ignored");
        return;
    }
    // With no touches the object is not added to the watch list either.
    if (touches.empty()) return;
    AddObject(obj);
    for (const engine::Touch& touch : touches) obj->SetTouchPosition(GetScreenTouchPos(touch), touch.fingerId, engine::TouchPhase::Began);
    // No began scan notes this hold, so it is done here.
    NoteHeld(obj);
    if (const engine::Camera* camera = ITouchCameras::MainCamera())
        obj->MoveTransform()->SetPosition(camera->ScreenToWorldPoint(GetScreenTouchPos(touches.front())));
    obj->OnTouch_EventDown(touches);
}

void TouchController::RemoveObject(TouchObject* obj) {
    if (obj == nullptr) {
        engine::Log::Warning("TouchController.RemoveObject: no object given; ignored");
        return;
    }
    // The removal is only queued. If a finger still holds the object once it is off the list,
    // lifting that finger frees it through ReleaseUnwatched, without an up event.
    RequestListOperation({LIST_OPERATION_TYPE::remove_object, obj, TOUCH_OBJECT_TAG::none});
}

void TouchController::RemoveObjects(TOUCH_OBJECT_TAG objTag) { RequestListOperation({LIST_OPERATION_TYPE::remove_object_bytag, nullptr, objTag}); }

void TouchController::RemoveAllObjects() { RequestListOperation({LIST_OPERATION_TYPE::clear_all, nullptr, TOUCH_OBJECT_TAG::none}); }

void TouchController::RequestListOperation(TouchController_ListOperation operation) { m_worker->Request(std::move(operation)); }

// On the worker, under the watch-list lock.
void TouchController::ApplyListOperation(const TouchController_ListOperation& operation) {
    TouchObject* obj = operation.obj.get();
    // For a null obj this would match an entry whose object is gone, so both users also test obj.
    auto same = [&](const engine::Ref<TouchObject>& r) { return r.get() == obj; };
    switch (operation.operationType) {
        case LIST_OPERATION_TYPE::add_object:
            if (obj != nullptr && std::none_of(list_WatchTouchObject.begin(), list_WatchTouchObject.end(), same))
                list_WatchTouchObject.emplace_back(obj);
            break;
        case LIST_OPERATION_TYPE::remove_object:
            if (auto it = std::find_if(list_WatchTouchObject.begin(), list_WatchTouchObject.end(), same); obj != nullptr && it != list_WatchTouchObject.end())
                list_WatchTouchObject.erase(it);
            break;
        case LIST_OPERATION_TYPE::remove_object_bytag: RemoveTagged(operation.objTag); break;
        case LIST_OPERATION_TYPE::clear_all: list_WatchTouchObject.clear(); break;
        case LIST_OPERATION_TYPE::objects_lock:
        case LIST_OPERATION_TYPE::reset_all_touches: break;
    }
}

void TouchController::RemoveTagged(TOUCH_OBJECT_TAG objTag) {
    // Goes backwards, so an erase shifts only entries already looked at. A list of 3 visits 2, 1,
    // 0, and an empty one ends at once without the unsigned index wrapping into the body.
    for (auto i = list_WatchTouchObject.size(); i-- > 0;) {
        const TouchObject* obj = list_WatchTouchObject[i].get();
        if (obj != nullptr && obj->touchObjectTag == objTag) list_WatchTouchObject.erase(list_WatchTouchObject.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Takes the object off the list at once, on the calling thread, instead of queueing. The lock
// spans both steps, so the worker, which applies changes under the same lock, cannot change the
// list between them.
void TouchController::ForgetObject(TouchObject* obj) {
    ScanLock lock(*this);
    std::erase_if(list_WatchTouchObject, [&](const engine::Ref<TouchObject>& r) { return r.get() == obj; });
    m_worker->Forget(obj);
}

void TouchController::WaitListOperations() {
    if (m_scanDepth > 0) {
        engine::Log::Error("TouchController.WaitListOperations called while the watch list is being scanned; not waiting");
        return;
    }
    m_worker->WaitIdle();
}

void TouchController::LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag) {
    // `all` is expanded here and not stored, so CheckLockWatchObject finds only single groups.
    // Objects tagged `none` are not covered by it.
    if (objectTag == TOUCH_OBJECT_TAG::all) {
        for (TOUCH_OBJECT_TAG tag : {TOUCH_OBJECT_TAG::def, TOUCH_OBJECT_TAG::popup, TOUCH_OBJECT_TAG::ui}) LockWatchObject(tag, flag);
        return;
    }
    auto it = std::find(list_LockObjectTag.begin(), list_LockObjectTag.end(), objectTag);
    // Locks are not counted: after locking a group twice, a single unlock frees it.
    if (flag && it == list_LockObjectTag.end()) list_LockObjectTag.push_back(objectTag);
    if (!flag && it != list_LockObjectTag.end()) list_LockObjectTag.erase(it);
}

bool TouchController::CheckLockWatchObject(TOUCH_OBJECT_TAG objectTag) const {
    return std::find(list_LockObjectTag.begin(), list_LockObjectTag.end(), objectTag) != list_LockObjectTag.end();
}

void TouchController::AddEventReceiver(ITouchController* e) {
    if (e == nullptr) {
        engine::Log::Warning("TouchController.AddEventReceiver: no receiver given; ignored");
        return;
    }
    // Adding a receiver again keeps its place and its enable flag.
    if (GetEventStruct(e) != nullptr) return;
    TouchController_EventStruct entry(e);
    if (!entry.eventReceiver) {
        engine::Log::Warning("TouchController.AddEventReceiver: the receiver is not a scene component; ignored");
        return;
    }
    list_EventStruct.push_back(entry);
}

// Receivers leave when they are destroyed, which may come before they ever joined (a level that is
// replaced or shut down before its first frame), so an unknown receiver is no mistake.
void TouchController::RemoveEventReceiver(ITouchController* e) {
    // Without the null test, a null `e` would match an entry whose receiver has been destroyed.
    auto it = std::find_if(list_EventStruct.begin(), list_EventStruct.end(), [&](const auto& s) { return e != nullptr && s.eventReceiver.get() == e; });
    if (it != list_EventStruct.end()) list_EventStruct.erase(it);
}

void TouchController::EnableEventReceiver(ITouchController* e, bool flag) {
    if (TouchController_EventStruct* entry = GetEventStruct(e)) {
        entry->isReceiveEnable = flag;
    } else {
        engine::Log::Warning("TouchController.EnableEventReceiver: receiver not registered; ignored");
    }
}

// The pointer leads into the receiver list, so it must not be kept past an addition or removal.
TouchController_EventStruct* TouchController::GetEventStruct(ITouchController* e) {
    if (e == nullptr) return nullptr;
    auto it = std::find_if(list_EventStruct.begin(), list_EventStruct.end(), [&](const auto& s) { return s.eventReceiver.get() == e; });
    return it != list_EventStruct.end() ? &*it : nullptr;
}

// Makes held objects let go by ending their fingers at points far off the screen. The release then
// counts as outside, so a held button shrinks back without clicking.
void TouchController::TouchesResetAll(TouchObject* objectExcept) {
    std::vector<int> fingers;
    std::vector<engine::Touch> touches;
    {
        ScanLock lock(*this);
        for (const auto& ref : list_WatchTouchObject) {
            TouchObject* obj = ref.get();
            if (obj == nullptr || obj == objectExcept) continue;
            for (int finger : obj->GetTouchesFingerID()) {
                const TouchStruct* record = obj->GetTouchStruct(finger, true);
                // Several objects can hold the same finger, but it needs just one ended touch, as
                // EndObjectTouches looks at all watched objects.
                if (record == nullptr || std::find(fingers.begin(), fingers.end(), finger) != fingers.end()) continue;
                fingers.push_back(finger);
                touches.push_back(MakeTouch(finger, FarOutside(record->curPositionStruct.screenPos.xy()), engine::TouchPhase::Ended));
            }
        }
    }
    // Only the objects let go: the fingers themselves are still down, so their simple records keep
    // following them. Moving those records to the far points would make the fingers' next steps
    // thousands of units long.
    if (!touches.empty()) EndObjectTouches(touches);
}

std::optional<TouchStruct> TouchController::TouchObjectUp_Manual(TouchObject* obj) {
    if (obj == nullptr) {
        engine::Log::Warning("TouchController.TouchObjectUp_Manual: no object given; ignored");
        return std::nullopt;
    }
    // Lifts only the first finger if the object holds several.
    const std::vector<int> fingers = obj->GetTouchesFingerID();
    if (fingers.empty()) return std::nullopt;
    const int finger = fingers.front();
    // Uses the finger's last known point, unlike a reset, so the release can count as one over the
    // object.
    const engine::Vector2 at = obj->GetTouchStruct(finger, true)->curPositionStruct.screenPos.xy();
    // Goes through the normal ended handling, so other objects holding this finger let go of it
    // too.
    OnTouch_Ended({MakeTouch(finger, at, engine::TouchPhase::Ended)});
    return *obj->GetTouchStruct(finger, false);
}

void TouchController::TouchObjectDown_Manual(TouchObject* obj, int fingerId, engine::Vector3 screenPos) {
    if (obj == nullptr) {
        engine::Log::Warning("TouchController.TouchObjectDown_Manual: no object given; ignored");
        return;
    }
    // Passing false also accepts a finger that is no longer held, so `obj` must have had this
    // finger before.
    if (obj->GetTouchStruct(fingerId, false) == nullptr) return;
    // A full press at that point: whatever watched object lies there receives it, not just `obj`.
    OnTouch_Began({MakeTouch(fingerId, screenPos.xy(), engine::TouchPhase::Began)});
}

// Searches the interface camera's records only, so the world and viewport points belong to that
// camera.
TouchStruct* TouchController::GetSimpleTouchStruct(int fingerID) {
    for (TouchStruct& t : list_SimpleTouchStructGUI)
        if (t.fingerID == fingerID) return &t;
    return nullptr;
}

// Gives the average previous point minus the average current one, which is opposite to the
// fingers' travel: a finger going from x = 100 to 120 yields -20, where MoveHeldObject computes
// 20. With no known finger the shift is zero.
PositionStruct TouchController::GetSimpleUpdatPositionShift(const std::vector<engine::Touch>& touches) {
    std::vector<PositionStruct> previous;
    std::vector<PositionStruct> current;
    for (const engine::Touch& touch : touches) {
        const TouchStruct* record = GetSimpleTouchStruct(touch.fingerId);
        if (record == nullptr) {
            engine::Log::Warning("TouchController.GetSimpleUpdatPositionShift: finger {} was never seen; left out", touch.fingerId);
            continue;
        }
        previous.push_back(record->prevPositionStruct);
        current.push_back(record->curPositionStruct);
    }
    PositionStruct shift;
    shift.SetAverage(previous);
    PositionStruct averageCurrent;
    averageCurrent.SetAverage(current);
    shift.SetDiff(averageCurrent);
    return shift;
}

// Goes finger by finger, so an object held by two of the given fingers is listed twice.
std::vector<TouchObject*> TouchController::GetTouchesObjects(const std::vector<int>& fingers) {
    std::vector<TouchObject*> found;
    ScanLock lock(*this);
    for (int finger : fingers)
        for (const auto& ref : list_WatchTouchObject)
            if (TouchObject* obj = ref.get(); obj != nullptr && obj->GetTouchStruct(finger, true) != nullptr) found.push_back(obj);
    return found;
}

// Counts objects and not fingers: one dragged with two fingers counts once.
int TouchController::GetMovingObjectCount() {
    ScanLock lock(*this);
    return static_cast<int>(std::count_if(list_WatchTouchObject.begin(), list_WatchTouchObject.end(), [](const engine::Ref<TouchObject>& ref) {
        const TouchObject* obj = ref.get();
        return obj != nullptr && !obj->IsLockToCheck() && obj->isCanMove && HoldsAnyFinger(*obj);
    }));
}

int TouchController::GetTouchesCount() const { return engine::Input::touchCount(); }

float TouchController::GetScrollVelocity() const { return script_Velocity ? script_Velocity->GetVelocity() : 0.0f; }

engine::Vector3 TouchController::GetScreenTouchPos(const engine::Touch& touch) { return {touch.position.x, touch.position.y, 0.0f}; }

void TouchController::OnApplicationFocus(bool hasFocus) {
    // Without focus the fingers' ends may not be reported, so each watched object is made to let
    // go now, with none excepted.
    if (!hasFocus) TouchesResetAll(nullptr);
}

}  // namespace game
