/*
 * Builds a small headless scene for touch tests and turns the events it produces into lines of
 * text. The world owns the frame runner and one log; the level receiver and the receiver on each
 * box hold the log's address and append to it, so the lines show the order of events across all of
 * them. Scripted fingers are given in main-camera world units, converted to pixels and queued for
 * the next frame, and Frame then runs them through the controller.
 */
#include "TouchWorld.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace touch_test {

// Keeps the order in which the touches were delivered: fingers 0 and 1 give "[0,1]", and an empty
// list gives "[]". Tests compare these strings exactly.
std::string Fingers(const std::vector<engine::Touch>& touches) {
    std::vector<int> ids;
    for (const auto& t : touches) ids.push_back(t.fingerId);
    return fmt::format("[{}]", fmt::join(ids, ","));
}

// Joins each object's name with its fingers, for example "[Car[0] Map[1,2]]". An entry without an
// object becomes "?" so that its name is not read through null.
std::string Names(const std::vector<game::TouchController_TouchesStruct>& list) {
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(e.touchObject ? e.touchObject->gameObject()->name() + Fingers(e.touches) : "?");
    return fmt::format("[{}]", fmt::join(names, " "));
}

// The line is stored before the hook runs, so a hook that reads the log finds the event that
// called it. The hook runs even when no log is set.
void RecordingReceiver::Write(std::string line) {
    if (log != nullptr) log->push_back(label + "." + line);
    if (onAnyEvent) onAnyEvent();
}

void RecordingReceiver::OnTouchSimple_Down(const std::vector<engine::Touch>& touches, int objectDownCount) {
    Write(fmt::format("simpleDown {} objs={}", Fingers(touches), objectDownCount));
}

void RecordingReceiver::OnTouchSimple_Up(const std::vector<engine::Touch>& touches, int objectUpCount, int objectUpOutsideCount) {
    Write(fmt::format("simpleUp {} up={} out={}", Fingers(touches), objectUpCount, objectUpOutsideCount));
}

void RecordingReceiver::OnTouchSimple_DownUpdate(const std::vector<engine::Touch>& touches, int objectMoveCount, int objectTouchDownCount,
                                                 game::EVENT_SENDING_POSITION evendSendingPosition) {
    // Any value other than update_start is written as "end".
    Write(fmt::format("update {} {} moves={} stays={}", evendSendingPosition == game::EVENT_SENDING_POSITION::update_start ? "start" : "end",
                      Fingers(touches), objectMoveCount, objectTouchDownCount));
}

void RecordingReceiver::OnTouch_Down(const std::vector<game::TouchController_TouchesStruct>& list_obj) { Write("touchDown " + Names(list_obj)); }

void RecordingReceiver::OnTouch_Up(const std::vector<game::TouchController_TouchesStruct>& list_obj) { Write("touchUp " + Names(list_obj)); }

// Lines begin with the name of the touched object rather than a receiver label, so a test's boxes
// need distinct names to be told apart in the log.
void RecordingObjectReceiver::Write(const game::TouchObject* obj, const char* what, const std::vector<engine::Touch>& touches) {
    if (log != nullptr) log->push_back(fmt::format("{}.{} {}", obj->gameObject()->name(), what, Fingers(touches)));
}

void RecordingObjectReceiver::OnTouch_Down(game::TouchObject* obj, const std::vector<engine::Touch>& touches) { Write(obj, "down", touches); }
void RecordingObjectReceiver::OnTouch_Up(game::TouchObject* obj, const std::vector<engine::Touch>& touches) { Write(obj, "up", touches); }
void RecordingObjectReceiver::OnTouch_UpOutside(game::TouchObject* obj, const std::vector<engine::Touch>& touches) {
    Write(obj, "upOutside", touches);
}
void RecordingObjectReceiver::OnTouch_UpUniversal(game::TouchObject* obj, const std::vector<engine::Touch>& touches) {
    Write(obj, "upUniversal", touches);
}
void RecordingObjectReceiver::OnTouch_DownMove_Update(game::TouchObject* obj, const std::vector<engine::Touch>& touches) {
    Write(obj, "move", touches);
}
void RecordingObjectReceiver::OnTouch_DownStay_Update(game::TouchObject* obj, const std::vector<engine::Touch>& touches) {
    Write(obj, "stay", touches);
}
// Not logged, since it answers a question rather than reports an event. Without a hook the
// proposed position is returned unchanged, so recording does not disturb a drag.
engine::Vector3 RecordingObjectReceiver::OnTouch_DownPosition(game::TouchObject* /*obj*/, engine::Vector3 newWorldPos) {
    return onPosition ? onPosition(newWorldPos) : newWorldPos;
}

// The screen is 1280 by 720 and a frame lasts 1/60 second. Orthographic size 1 makes the view 2
// units high, so one unit is 360 pixels and x runs from about -1.78 to 1.78; touches must stay
// within that range to be on the screen.
TouchWorld::TouchWorld() : m_runner(std::make_unique<engine::HeadlessRunner>(1280, 720, 1.0 / 60.0)) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera = cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
    controller = engine::GameObject::Create("TouchController")->AddComponent<game::TouchController>([](game::TouchController& t) {
        t.isUseMultitouch = true;
    });
    receiver = engine::GameObject::Create("level")->AddComponent<RecordingReceiver>([&](RecordingReceiver& r) { r.log = &log; });
    controller->AddEventReceiver(receiver);
    Frame();  // the controller reads touches from its second frame on
}

// The runner is dropped in the destructor's body, while all members still exist, because the
// scene's receivers hold the address of the log.
TouchWorld::~TouchWorld() { m_runner.reset(); }

// The box is not watched until it is passed to AddObject, which leaves a test time to change it
// first. The collider and the receiver are added before the TouchObject, which refers to both: to
// the collider directly and to the receiver through its game object.
game::TouchObject* TouchWorld::MakeBox(const BoxSpec& shape) {
    engine::GameObject* go = engine::GameObject::Create(shape.name);
    go->transform()->SetPosition({shape.position.x, shape.position.y, shape.z});
    auto* box = go->AddComponent<engine::BoxCollider2D>([&](engine::BoxCollider2D& b) { b.SetSize(shape.size); });
    go->AddComponent<RecordingObjectReceiver>([&](RecordingObjectReceiver& r) { r.log = &log; });
    return go->AddComponent<game::TouchObject>([&](game::TouchObject& t) {
        t.touchRegType = game::TouchObject::TOUCH_REGESTRATION_TYPE::collider2D;
        t.selfCollider2D = box;
        t.objectEventReceiver = go;
        t.isCanMove = shape.movable;
    });
}

// Only queues the request, which the controller's worker carries out. Step a frame or call
// WaitListOperations before relying on the box being watched.
game::TouchObject* TouchWorld::AddBox(const BoxSpec& shape) {
    game::TouchObject* obj = MakeBox(shape);
    controller->AddObject(obj);
    return obj;
}

engine::Vector2 TouchWorld::ToScreen(engine::Vector2 world) const { return camera->WorldToScreenPoint(world).xy(); }

// frame() + 1 is the next frame to run, so several fingers queued before one Frame call act in the
// same frame.
void TouchWorld::Down(int finger, engine::Vector2 world) { m_runner->script().Down(m_runner->frame() + 1, finger, ToScreen(world)); }
void TouchWorld::Move(int finger, engine::Vector2 world) { m_runner->script().Move(m_runner->frame() + 1, finger, ToScreen(world)); }
void TouchWorld::Up(int finger, engine::Vector2 world) { m_runner->script().Up(m_runner->frame() + 1, finger, ToScreen(world)); }

void TouchWorld::Frame(int frames) { m_runner->Step(frames); }

// Empties the log in place, so the pointers that the receivers hold to it stay valid.
std::vector<std::string> TouchWorld::TakeLog() { return std::exchange(log, {}); }

}  // namespace touch_test
