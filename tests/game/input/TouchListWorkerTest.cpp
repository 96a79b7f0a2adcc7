#include "TouchWorld.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

using game::TouchObject;
using touch_test::TouchWorld;

namespace {

std::vector<TouchObject*> Watched(game::TouchController* c) {
    std::scoped_lock lock(c->WatchLock());
    std::vector<TouchObject*> objects;
    for (const auto& r : c->list_WatchTouchObject) objects.push_back(r.get());
    return objects;
}

// Gives the worker every chance to run (no sleeping): it must still not touch the list.
void ExpectListHeldStill(game::TouchController* c, std::size_t size) {
    for (int i = 0; i < 20000; ++i) {
        std::this_thread::yield();
        ASSERT_EQ(c->list_WatchTouchObject.size(), size);
    }
}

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
        ExpectListHeldStill(w.controller, 1);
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
    for (int i = 0; i < 200; ++i) objects.push_back(w.MakeBox({"O" + std::to_string(i), {0.0f, 0.0f}}));
    std::vector<TouchObject*> model;  // the list as sequential application would leave it
    std::mt19937 random(7);
    auto* c = w.controller;

    std::unique_lock hold(c->WatchLock());  // a scan that lasts while the first requests are made
    for (int i = 0; i < 300; ++i) {
        TouchObject* obj = objects[random() % objects.size()];
        if (std::find(model.begin(), model.end(), obj) == model.end()) model.push_back(obj);
        c->AddObject(obj);
    }
    ExpectListHeldStill(c, 0);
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

TEST(TouchListWorker, RequestTakesEffectByTheNextFrame) {
    TouchWorld w;
    TouchObject* a = w.MakeBox({"A", {0.0f, 0.0f}});
    w.controller->AddObject(a);
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_TRUE(a->GetTouchStruct(0, true) != nullptr);
}

TEST(TouchListWorker, ObjectDestroyedWithRequestsQueuedLeavesNothingBehind) {
    TouchWorld w;
    std::vector<TouchObject*> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(w.AddBox({"O" + std::to_string(i), {0.0f, 0.0f}}));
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
    for (int i = 0; i < 50; ++i) objects.push_back(w->MakeBox({"O" + std::to_string(i), {0.0f, 0.0f}}));
    {
        std::scoped_lock hold(w->controller->WatchLock());
        for (TouchObject* obj : objects) w->controller->AddObject(obj);
    }
    w.reset();  // joins the worker; the objects go with the scene
    EXPECT_EQ(game::TouchController::instance, nullptr);
}

}  // namespace
