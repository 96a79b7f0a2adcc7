#include "TouchWorld.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <semaphore>
#include <thread>
#include <utility>

using game::TouchObject;
using touch_test::TouchWorld;

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal added to a temporary string.
std::string BoxName(int i) {
    std::string name = "O";
    return name += std::to_string(i);
}

std::vector<TouchObject*> Watched(game::TouchController* c) {
    std::scoped_lock lock(c->WatchLock());
    std::vector<TouchObject*> objects;
    for (const auto& r : c->list_WatchTouchObject) objects.push_back(r.get());
    return objects;
}

// Holds the watch lock on a thread of its own until Release, so that the worker cannot carry out a
// request meanwhile, however fast it is.
class LockHolder {
public:
    explicit LockHolder(game::TouchController* c)
        : m_thread([this, c] {
              std::scoped_lock lock(c->WatchLock());
              m_held.release();
              m_release.acquire();
          }) {
        m_held.acquire();
    }
    ~LockHolder() {
        Release();
        m_thread.join();
    }
    void Release() {
        if (!std::exchange(m_released, true)) m_release.release();
    }

private:
    std::binary_semaphore m_held{0};
    std::binary_semaphore m_release{0};
    bool m_released = false;
    std::thread m_thread;
};

// Runs a function in the Update of every frame, which comes before the touch controller's scan.
class EachUpdate : public engine::Component {
public:
    std::function<void()> run;
    void Update() override {
        if (run) run();
    }
};

TEST(TouchListWorker, RequestsFromACallbackUnderTheLockWaitForTheScanToEnd) {
    TouchWorld w;
    TouchObject* car = w.AddBox({"Car", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    TouchObject* extra = w.MakeBox({"Extra", {1.0f, 0.0f}});
    w.Frame();
    auto* receiver = car->gameObject()->GetComponent<touch_test::RecordingObjectReceiver>();
    bool ran = false;
    receiver->onPosition = [&](engine::Vector3 pos) {
        ran = true;
        w.controller->AddObject(extra);
        w.controller->RemoveObject(car);
        w.controller->WaitListOperations();  // refused: the worker could never get the lock
        // Unchanged during the scan; a worker writing without the lock is a race ThreadSanitizer reports.
        EXPECT_EQ(w.controller->list_WatchTouchObject.size(), 1u);
        return pos;
    };
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    w.Move(0, {0.2f, 0.0f});
    w.Frame();
    ASSERT_TRUE(ran);
    receiver->onPosition = nullptr;
    w.controller->WaitListOperations();
    EXPECT_EQ(Watched(w.controller), std::vector<TouchObject*>{extra});
}

TEST(TouchListWorker, ManyRequestsWhileScansRunApplyInRequestOrder) {
    TouchWorld w;
    std::vector<TouchObject*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(w.MakeBox({BoxName(i), {0.0f, 0.0f}}));
    std::vector<TouchObject*> model;  // the list as sequential application would leave it
    std::mt19937 random(7);
    auto* c = w.controller;

    std::unique_lock hold(c->WatchLock());  // a scan that lasts while the first requests are made
    for (int i = 0; i < 300; ++i) {
        TouchObject* obj = objects[random() % objects.size()];
        if (std::find(model.begin(), model.end(), obj) == model.end()) model.push_back(obj);
        c->AddObject(obj);
    }
    EXPECT_TRUE(c->list_WatchTouchObject.empty());
    hold.unlock();

    for (int i = 0; i < 3000; ++i) {
        TouchObject* obj = objects[random() % objects.size()];
        if (random() % 3 == 0) {
            std::erase(model, obj);
            c->RemoveObject(obj);
        } else {
            if (std::find(model.begin(), model.end(), obj) == model.end()) model.push_back(obj);
            c->AddObject(obj);
        }
        if (i % 16 == 0) {
            c->GetMovingObjectCount();  // main-thread scans while the worker works
            c->GetTouchesObjects({0, 1});
        }
    }
    c->WaitListOperations();
    EXPECT_EQ(Watched(c), model);
}

// The worker cannot run before the frame has begun (the lock is held elsewhere until the frame's
// Update); the frame's scan still sees the object, because the frame waits for the worker. A frame
// that did not wait would race the worker for the lock, and in fifty rounds it all but surely loses.
TEST(TouchListWorker, RequestTakesEffectByTheNextFrame) {
    for (int round = 0; round < 50; ++round) {
        TouchWorld w;
        TouchObject* a = w.MakeBox({"A", {0.0f, 0.0f}});
        LockHolder holder(w.controller);
        w.controller->AddObject(a);
        engine::GameObject::Create("frame start")->AddComponent<EachUpdate>([&](EachUpdate& u) { u.run = [&] { holder.Release(); }; });
        w.Down(0, {0.0f, 0.0f});
        w.Frame();
        ASSERT_TRUE(a->GetTouchStruct(0, true) != nullptr) << "round " << round;
    }
}

// The list worker reads the tags of the watched objects while the game changes them.
TEST(TouchListWorker, TagsChangeWhileTheWorkerRemovesByTag) {
    TouchWorld w;
    TouchObject* kept = w.AddBox({"Kept", {0.0f, 0.0f}});
    TouchObject* moving = w.AddBox({"Moving", {1.0f, 0.0f}});
    w.controller->WaitListOperations();
    for (int i = 0; i < 200; ++i) {
        w.controller->RemoveObjects(game::TOUCH_OBJECT_TAG::popup);
        moving->touchObjectTag = i % 2 == 0 ? game::TOUCH_OBJECT_TAG::ui : game::TOUCH_OBJECT_TAG::def;
    }
    w.controller->WaitListOperations();
    EXPECT_EQ(Watched(w.controller), (std::vector<TouchObject*>{kept, moving}));
    moving->touchObjectTag = game::TOUCH_OBJECT_TAG::popup;
    w.controller->RemoveObjects(game::TOUCH_OBJECT_TAG::popup);
    w.controller->WaitListOperations();
    EXPECT_EQ(Watched(w.controller), std::vector<TouchObject*>{kept});
}

TEST(TouchListWorker, ObjectDestroyedWithRequestsQueuedLeavesNothingBehind) {
    TouchWorld w;
    std::vector<TouchObject*> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(w.AddBox({BoxName(i), {0.0f, 0.0f}}));
    w.Frame();
    {
        std::scoped_lock hold(w.controller->WatchLock());
        for (TouchObject* obj : objects) {
            w.controller->RemoveObject(obj);
            w.controller->AddObject(obj);
        }
        w.controller->RemoveObjects(game::TOUCH_OBJECT_TAG::popup);  // reads the tag of every watched object
        for (std::size_t i = 0; i < objects.size(); i += 2) engine::Object::Destroy(objects[i]->gameObject());
        engine::SceneManager::EndOfFrame();  // destroyed now, with their requests still queued
    }
    w.controller->WaitListOperations();
    std::vector<TouchObject*> survivors;
    for (std::size_t i = 1; i < objects.size(); i += 2) survivors.push_back(objects[i]);
    EXPECT_EQ(Watched(w.controller), survivors);
}

TEST(TouchListWorker, ControllerDestroyedWithRequestsQueued) {
    auto w = std::make_unique<TouchWorld>();
    std::vector<TouchObject*> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(w->MakeBox({BoxName(i), {0.0f, 0.0f}}));
    {
        std::scoped_lock hold(w->controller->WatchLock());
        for (TouchObject* obj : objects) w->controller->AddObject(obj);
    }
    w.reset();  // joins the worker; the objects go with the scene
    EXPECT_EQ(game::TouchController::instance, nullptr);
}

}  // namespace
