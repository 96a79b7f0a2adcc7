#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/input/ITouchController.h"
#include "game/input/ITouchObject_Down.h"
#include "game/input/ITouchObject_Up.h"
#include "game/input/ITouchObject_Update.h"
#include "game/input/TouchController.h"
#include "game/input/TouchObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace touch_test {

std::string Fingers(const std::vector<engine::Touch>& touches);
std::string Names(const std::vector<game::TouchController_TouchesStruct>& list);

// A level-like receiver of the controller's events that writes each one to a log.
class RecordingReceiver : public engine::Component, public game::ITouchController {
public:
    std::vector<std::string>* log = nullptr;
    std::string label = "R";
    std::function<void()> onAnyEvent;  // lets a test act from inside a dispatch

    void OnTouchSimple_Down(const std::vector<engine::Touch>& touches, int objectDownCount) override;
    void OnTouchSimple_Up(const std::vector<engine::Touch>& touches, int objectUpCount, int objectUpOutsideCount) override;
    void OnTouchSimple_DownUpdate(const std::vector<engine::Touch>& touches, int objectMoveCount, int objectTouchDownCount,
                                  game::EVENT_SENDING_POSITION evendSendingPosition) override;
    void OnTouch_Down(const std::vector<game::TouchController_TouchesStruct>& list_obj) override;
    void OnTouch_Up(const std::vector<game::TouchController_TouchesStruct>& list_obj) override;

private:
    void Write(std::string line);
};

// The game code that owns a touch object: it writes every event it receives to a log.
class RecordingObjectReceiver : public engine::Component,
                                public game::ITouchObject_Down,
                                public game::ITouchObject_Up,
                                public game::ITouchObject_Update {
public:
    std::vector<std::string>* log = nullptr;
    // Runs inside OnTouch_DownPosition, under the watch-list lock.
    std::function<engine::Vector3(engine::Vector3)> onPosition;

    void OnTouch_Down(game::TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_Up(game::TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_UpOutside(game::TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_UpUniversal(game::TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_DownMove_Update(game::TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    void OnTouch_DownStay_Update(game::TouchObject* obj, const std::vector<engine::Touch>& touches) override;
    engine::Vector3 OnTouch_DownPosition(game::TouchObject* obj, engine::Vector3 newWorldPos) override;

private:
    void Write(const game::TouchObject* obj, const char* what, const std::vector<engine::Touch>& touches);
};

struct BoxSpec {
    std::string name;
    engine::Vector2 position;
    engine::Vector2 size{0.4f, 0.4f};
    float z = 0.0f;
    bool movable = false;
};

// A headless game scene with a 2-unit-high orthographic main camera on a 1280x720 screen, a touch
// controller (multitouch on) and a recording receiver, driven by scripted fingers in world units.
class TouchWorld {
public:
    TouchWorld();
    ~TouchWorld();

    engine::HeadlessRunner& runner() { return *m_runner; }
    game::TouchController* controller = nullptr;
    RecordingReceiver* receiver = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<std::string> log;

    // A touch object hit by a box collider, its receiver writing to the log; watched from the next frame.
    game::TouchObject* AddBox(const BoxSpec& shape);
    game::TouchObject* MakeBox(const BoxSpec& shape);  // the same, not yet watched

    engine::Vector2 ToScreen(engine::Vector2 world) const;
    void Down(int finger, engine::Vector2 world);
    void Move(int finger, engine::Vector2 world);
    void Up(int finger, engine::Vector2 world);
    // Steps frames, with the scripted events of those frames.
    void Frame(int frames = 1);
    std::vector<std::string> TakeLog();

private:
    std::unique_ptr<engine::HeadlessRunner> m_runner;
};

}  // namespace touch_test
