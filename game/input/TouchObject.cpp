/*
 * Decides whether a touch hits the object, keeps one record per finger and passes touch events on.
 * CheckContainsPos converts the screen point through the watch camera and asks the parts chosen by
 * touchRegType. SetTouchPosition writes the finger's record, from which the start distance and the
 * release position are read later. A drag takes its target from GetMovePosition and is carried out
 * by UpdateMovePosition, which feeds the velocity script before it moves the transform. Down, up
 * and update events go to the receiver component first and then to the matching callback.
 */
#include "game/input/TouchObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/input/ITouchCameras.h"
#include "game/input/TouchController.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

bool IsEndPhase(engine::TouchPhase phase) { return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled; }

// A part takes part in the hit test only while it is there, enabled and its own object active.
bool PartUsable(const engine::Component* part) {
    return part != nullptr && part->enabled() && part->gameObject()->activeSelf();
}

template <typename Fn, typename... Args>
void Call(const Fn& callback, Args&&... args) {
    if (!callback) return;
    const Fn copy = callback;  // the callback may replace itself while it runs
    copy(std::forward<Args>(args)...);
}

}  // namespace

TouchObject::~TouchObject() {
    if (TouchController::instance != nullptr) TouchController::instance->ForgetObject(this);
}

template <typename T>
void TouchObject::FillReceiver(engine::Ref<T>& field) const {
    // A receiver assigned beforehand is kept; only empty fields are looked up.
    if (!field) field = objectEventReceiver->GetComponent<T>();
}

void TouchObject::Init() {
    if (objectEventReceiver) {
        FillReceiver(eventReceiverDown);
        FillReceiver(eventReceiverUp);
        FillReceiver(eventReceiverUpdate);
        FillReceiver(eventReceiverSwipe);
        FillReceiver(eventReceiverLifter);
    }
    // Replaces a callback already set on the lifter, whereas OnTouch_EventDown wires it only when
    // it is empty.
    if (script_Lifter) WireLifter();
    const engine::Ref<TouchObject> self(this);
    if (script_Swipe)
        script_Swipe->OnSwipe_Swipe = [self](TouchObject_Swipe::SWIPE_DIRECTION direction) {
            if (self) self->OnSwipe_Swipe(direction);
        };
}

// The lifter may outlive this object, so its callback holds a Ref and not this object itself.
void TouchObject::WireLifter() {
    const engine::Ref<TouchObject> self(this);
    script_Lifter->OnLifter_PositionUpdate = [self](engine::Vector2 shift) {
        if (self) self->OnLifter_PositionUpdate(shift);
    };
}

engine::Transform* TouchObject::OwnTransform() const { return _transform ? _transform.get() : transform(); }

bool TouchObject::CheckContainsPos(engine::Vector3 screenTouchPos) const {
    const engine::Camera* camera = GetWatchCamera();
    if (camera == nullptr) {
        engine::Log::Warning("TouchObject '{}': no camera to convert the touch; nothing is hit", gameObject()->name());
        return false;
    }
    // The touch's own depth is dropped, so only its x and y decide the hit.
    const engine::Vector3 screen{screenTouchPos.x, screenTouchPos.y, 0.0f};
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    // Stops at the first part that is hit. An empty list is a miss, and a null entry is turned
    // down by PartUsable.
    auto anyOf = [](const auto& list, auto&& test) { return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return test(ref.get()); }); };
    auto sprite = [&](const engine::SpriteRenderer* r) { return SpriteContains(r, world); };
    // Colliders get the screen point and not the world point, because ColliderContains builds its
    // own ray from it.
    auto collider = [&](const engine::Collider2D* c) { return ColliderContains(c, screen); };
    auto size = [&](objectSizeGetter* s) { return SizeContains(s, world); };
    switch (touchRegType) {
        case TOUCH_REGESTRATION_TYPE::none: return false;
        case TOUCH_REGESTRATION_TYPE::spriteRenderer: return sprite(selfSpriteRenderer.get());
        case TOUCH_REGESTRATION_TYPE::collider2D: return collider(selfCollider2D.get());
        case TOUCH_REGESTRATION_TYPE::objectSize: return size(selfSizeGetter.get());
        case TOUCH_REGESTRATION_TYPE::list_spriteRenderer: return anyOf(list_SelfSpriteRenderer, sprite);
        case TOUCH_REGESTRATION_TYPE::list_collider2D: return anyOf(list_SelfCollider2D, collider);
        case TOUCH_REGESTRATION_TYPE::list_objectSize: return anyOf(list_SelfSizeGetter, size);
    }
    // Reached only when touchRegType holds a value outside the enum, as each case above returns.
    return false;
}

bool TouchObject::SpriteContains(const engine::SpriteRenderer* renderer, engine::Vector3 world) const {
    if (!PartUsable(renderer)) return false;
    // The renderer's bounds decide, not its drawn pixels, and depth is ignored.
    return renderer->bounds().Contains2D(world.xy());
}

// A ray from the camera through the point; for the game's orthographic cameras it runs along z, so
// this is the collider lying under the finger. Colliders outside the physics world are not hit.
bool TouchObject::ColliderContains(const engine::Collider2D* collider, engine::Vector3 screen) const {
    if (!PartUsable(collider) || !collider->IsInWorld()) return false;
    // The camera is used without a test here: CheckContainsPos has already returned if there is
    // none, so any new caller must make the same check first.
    const engine::Ray ray = GetWatchCamera()->ScreenPointToRay(screen);
    return collider->IsHitByRay(ray.origin.xy(), ray.direction.xy());
}

bool TouchObject::SizeContains(objectSizeGetter* sizeGetter, engine::Vector3 world) const {
    if (!PartUsable(sizeGetter)) return false;
    return sizeGetter->GetObjectRect().Contains(world.xy());
}

// Finds or creates the finger's record and advances it by one position. Call it with Began first:
// a record created by a later phase has no touch-down or start position, and its previous position
// is only the default one.
TouchStruct* TouchObject::SetTouchPosition(engine::Vector3 screenPos, int fingerID, engine::TouchPhase touchPhase) {
    const engine::Camera* camera = GetWatchCamera();
    auto it = std::find_if(list_TouchStruct.begin(), list_TouchStruct.end(), [&](const TouchStruct& t) { return t.fingerID == fingerID; });
    // A record is reused when the same finger id comes back, so the list grows with the number of
    // different ids and not with the number of touches.
    TouchStruct& record = it != list_TouchStruct.end() ? *it : list_TouchStruct.emplace_back(fingerID);
    if (touchPhase == engine::TouchPhase::Began) {
        record.touchDownPositionStruct.SetScreenPos(screenPos, camera);
        // Previous and current position start out equal, so the first shift of a new touch is zero
        // and nothing carries over from the finger's last one.
        record.prevPositionStruct.SetScreenPos(screenPos, camera);
        // This is where the dragged transform stands, not the finger; OnTouch_EndAction sends the
        // object back to it.
        record.startPositionStruct.SetWorldPos(MoveTransform()->position(), camera);
    } else {
        // Must run before the current position is overwritten below, or both would hold the new
        // point and the shift would be lost.
        record.prevPositionStruct = record.curPositionStruct;
    }
    record.curPositionStruct.SetScreenPos(screenPos, camera);
    // An ended finger keeps its record and only loses the flag, because the release still needs
    // its start position.
    record.isTouches = !IsEndPhase(touchPhase);
    return &record;
}

TouchStruct* TouchObject::GetTouchStruct(int fingerID, bool onlyTouches) {
    // The first record with this id settles the answer: if its finger is up and onlyTouches is
    // set, the result is null. SetTouchPosition never adds a second record for an id.
    for (TouchStruct& t : list_TouchStruct)
        if (t.fingerID == fingerID) return (!onlyTouches || t.isTouches) ? &t : nullptr;
    return nullptr;
}

std::vector<int> TouchObject::GetTouchesFingerID() const {
    std::vector<int> fingers;
    for (const TouchStruct& t : list_TouchStruct)
        if (t.isTouches) fingers.push_back(t.fingerID);
    return fingers;
}

void TouchObject::SetTouchEnd(int fingerID) {
    if (TouchStruct* t = GetTouchStruct(fingerID, false)) t->isTouches = false;
}

void TouchObject::SetTouchEnd() {
    for (TouchStruct& t : list_TouchStruct) t.isTouches = false;
}

void TouchObject::SetTouchEndExcept(int fingerID) {
    for (TouchStruct& t : list_TouchStruct)
        if (t.fingerID != fingerID) t.isTouches = false;
}

// Ends the fingers still down and reports them in one up-outside event. The touches carry only
// finger id and phase, so a receiver must not rely on their position. The event is raised even
// when no finger was down, with an empty list.
void TouchObject::SetTouchUpOutsideManual() {
    std::vector<engine::Touch> touches;
    for (TouchStruct& t : list_TouchStruct) {
        if (!t.isTouches) continue;
        // Cleared before the event goes out, so a receiver that asks GetTouchesFingerID finds no
        // finger left on the object.
        t.isTouches = false;
        engine::Touch touch;
        touch.fingerId = t.fingerID;
        touch.phase = engine::TouchPhase::Ended;
        touches.push_back(touch);
    }
    OnTouch_EventUpOutside(touches);
}

void TouchObject::SetIsLockToCheck(bool value) {
    isLockToCheck = value;
    SetTouchEnd();
}

engine::Camera* TouchObject::GetWatchCamera() const {
    return cameraUsingType == CAMERA_USING_TYPE::UI ? ITouchCameras::GuiCamera() : ITouchCameras::MainCamera();
}

engine::Transform* TouchObject::MoveTransform() {
    // The fallback is stored on first use, so changing _transform afterwards no longer changes
    // what is dragged.
    if (!moveTransform) moveTransform = OwnTransform();
    return moveTransform.get();
}

float TouchObject::GetZOrder() { return OwnTransform()->position().z; }

// Measures from the point where the finger went down, not from where it is now, to the object's
// centre in x and y.
float TouchObject::GetStartTouchDistance(int fingerID) {
    const TouchStruct* record = GetTouchStruct(fingerID, true);
    // A finger that is not on the object gets the largest float, so it cannot beat a real distance
    // when the smallest wins.
    if (record == nullptr) return std::numeric_limits<float>::max();
    // Only the single size getter supplies its own centre; the other kinds, lists included, use
    // the transform's position.
    const bool bySize = touchRegType == TOUCH_REGESTRATION_TYPE::objectSize && selfSizeGetter;
    const engine::Vector3 centre = bySize ? selfSizeGetter->GetObjectPosition(0.0f, 0.0f) : OwnTransform()->position();
    return engine::Vector2::Distance(record->touchDownPositionStruct.worldPos.xy(), centre.xy());
}

float TouchObject::GetShiftVelocity() const { return script_Velocity ? script_Velocity->GetVelocity() : 0.0f; }

// Adds a shift, not an absolute position, to where the dragged transform stands, in the space
// named by moveCoordUsing. It only computes the target; UpdateMovePosition applies it.
engine::Vector3 TouchObject::GetMovePosition(const PositionStruct* shiftStruct) {
    engine::Vector3 pos = MoveTransform()->position();
    const engine::Camera* camera = GetWatchCamera();
    if (shiftStruct != nullptr) {
        switch (moveCoordUsing) {
            case COORDINATE_USING_TYPE::viewportPoint:
                // The position goes to viewport space, is shifted there and comes back. Without a
                // camera x and y stay as they are, and so they do for screenPoint.
                if (camera != nullptr) pos = camera->ViewportToWorldPoint(camera->WorldToViewportPoint(pos) + shiftStruct->viewPos);
                break;
            case COORDINATE_USING_TYPE::screenPoint:
                if (camera != nullptr) pos = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(pos) + shiftStruct->screenPos);
                break;
            case COORDINATE_USING_TYPE::worldPoint: pos += shiftStruct->worldPos; break;
        }
    }
    // Set last, so it overrides any depth that the shift or the camera conversion brought in.
    pos.z = objectMoveZOrder;
    return pos;
}

void TouchObject::UpdateMovePosition(engine::Vector3 newWorldPos) {
    engine::Transform* moved = MoveTransform();
    if (script_Velocity) {
        // Taken before SetPosition, because afterwards the difference would be zero. Moving from
        // (1, 2) to (1.5, 2) records 0.5 along x and 0 along y.
        const engine::Vector3 step = newWorldPos - moved->position();
        script_Velocity->AddShiftX(step);
        script_Velocity->AddShiftY(step);
    }
    moved->SetPosition(newWorldPos);
}

void TouchObject::OnTouch_EventDown(const std::vector<engine::Touch>& touches) {
    if (isCanMove) {
        // Covers a lifter that was assigned after Init ran; a callback already in place is left
        // alone.
        if (script_Lifter && !script_Lifter->OnLifter_PositionUpdate) WireLifter();
        // Drops the samples of the last drag, so the velocity describes this one only.
        if (script_Velocity) script_Velocity->ClearShift();
    }
    if (eventReceiverDown) eventReceiverDown->OnTouch_Down(this, touches);
    Call(OnTouchObject_TouchDown, this, touches);
}

void TouchObject::OnTouch_EventUp(const std::vector<engine::Touch>& touches) {
    if (eventReceiverUp) eventReceiverUp->OnTouch_Up(this, touches);
    Call(OnTouchObject_TouchUp, this, touches);
}

void TouchObject::OnTouch_EventUpOutside(const std::vector<engine::Touch>& touches) {
    if (eventReceiverUp) eventReceiverUp->OnTouch_UpOutside(this, touches);
    Call(OnTouchObject_TouchUpOutside, this, touches);
}

void TouchObject::OnTouch_EventUpUniversal(const std::vector<engine::Touch>& touches) {
    // Runs before the receiver and the callback, so both see the object where the release has put
    // it.
    OnTouch_EndAction(touches);
    if (eventReceiverUp) eventReceiverUp->OnTouch_UpUniversal(this, touches);
    Call(OnTouchObject_TouchUpUniversal, this, touches);
}

void TouchObject::OnTouch_EventMove_DownUpdate(const std::vector<engine::Touch>& touches) {
    if (eventReceiverUpdate) eventReceiverUpdate->OnTouch_DownMove_Update(this, touches);
    Call(OnTouchObject_DownMove_Update, this, touches);
}

void TouchObject::OnTouch_EventDown_StayUpdate(const std::vector<engine::Touch>& touches) {
    if (eventReceiverUpdate) eventReceiverUpdate->OnTouch_DownStay_Update(this, touches);
    Call(OnTouchObject_DownStay_Update, this, touches);
}

engine::Vector3 TouchObject::OnTouch_EventDownPosition(engine::Vector3 newWorldPos) {
    // The receiver may correct the proposed position, for example to clamp it; without one it
    // passes through unchanged.
    return eventReceiverUpdate ? eventReceiverUpdate->OnTouch_DownPosition(this, newWorldPos) : newWorldPos;
}

void TouchObject::OnLifter_PositionUpdate(engine::Vector2 shift) {
    if (eventReceiverLifter) eventReceiverLifter->OnTouch_LifterUpdate(this, {shift.x, shift.y, 0.0f});
}

void TouchObject::OnSwipe_Swipe(TouchObject_Swipe::SWIPE_DIRECTION swipeDirection) {
    if (eventReceiverSwipe) eventReceiverSwipe->OnTouch_Swipe(this, swipeDirection);
}

// Where a released dragged object goes: back to where it was picked up, back to its resting depth,
// or nowhere; the lifter's offset is folded in so that what the player sees stays put.
void TouchObject::OnTouch_EndAction(const std::vector<engine::Touch>& touches) {
    if (!isCanMove) return;
    engine::Transform* moved = MoveTransform();
    engine::Vector3 pos = moved->position();
    // Called once and its result kept, since it also puts the container back at its start and a
    // second call would return zero.
    const engine::Vector3 lifterShift = script_Lifter ? script_Lifter->OnTouch_Up() : engine::Vector3::zero();
    // Only the first touch of the list picks the record. Ended records are accepted because the
    // finger's flag may already be cleared. With no record the object stays where it was dropped,
    // apart from the lifter's offset.
    const TouchStruct* record = touches.empty() ? nullptr : GetTouchStruct(touches.front().fingerId, false);
    if (record != nullptr) {
        const engine::Vector3 start = record->startPositionStruct.worldPos;
        if (endedEventType == ENDED_EVENT_TYPE::start_pos) pos = start;
        if (endedEventType == ENDED_EVENT_TYPE::start_z_order) pos.z = start.z;
    }
    // With start_z_order, a drop at (3, 4, -50), a start depth of -5 and a lifter offset of (0,
    // 0.5, 0) give (3, 4.5, -5).
    moved->SetPosition(pos + lifterShift);
}

}  // namespace game
