/*
 * These tests feed the touch controller requests it cannot honour: fingers without a record, null
 * pointers, duplicates, strangers, and objects or receivers that vanish mid-touch. TouchWorld
 * scripts the fingers, Frame() runs the game so the controller reads them, and the resulting
 * events land in a shared text log that TakeLog() hands over. Since expected logs are compared
 * whole, an extra event fails a test just as a lost one does. Where a mistake should leave a
 * trace, LogCapture collects the warnings, so it is created before the calls under test.
 */
#include "TouchWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using game::TouchObject;
using touch_test::RecordingReceiver;
using touch_test::TouchWorld;

namespace {

TEST(TouchBadInput, UnknownFingersAreLeftOutWithALogLine) {
    TouchWorld w;
    testing_support::LogCapture logs;
    w.Up(9, {0.0f, 0.0f});  // a finger that never went down
    w.Frame();
    EXPECT_TRUE(w.TakeLog().empty());
    // No record exists for finger 42, so it adds nothing to the averaged shift and the result
    // stays zero. The null lookup below shows that asking about a finger does not create a record
    // for it.
    engine::Touch ghost;
    ghost.fingerId = 42;
    const game::PositionStruct shift = w.controller->GetSimpleUpdatPositionShift({ghost});
    EXPECT_EQ(shift.worldPos, engine::Vector3::zero());
    EXPECT_EQ(logs.CountContaining("finger 42"), 1);
    EXPECT_EQ(w.controller->GetSimpleTouchStruct(42), nullptr);
}

TEST(TouchBadInput, UnregisteredAndMissingThingsChangeNothing) {
    TouchWorld w;
    testing_support::LogCapture logs;
    TouchObject* a = w.AddBox({"A", {0.0f, 0.0f}});
    TouchObject* stranger = w.MakeBox({"Stranger", {1.0f, 0.0f}});
    auto* other = engine::GameObject::Create("other")->AddComponent<RecordingReceiver>();
    auto* c = w.controller;

    c->RemoveObject(stranger);
    c->RemoveObject(nullptr);
    c->AddObject(nullptr);
    c->AddObjectWithTouch(nullptr, engine::Input::touches());
    c->RemoveEventReceiver(other);
    c->EnableEventReceiver(other, false);
    c->AddEventReceiver(w.receiver);
    c->AddEventReceiver(nullptr);
    EXPECT_FALSE(c->TouchObjectUp_Manual(nullptr).has_value());
    c->TouchObjectDown_Manual(nullptr, 0, {});
    // List requests may still be pending here; let them finish before taking the lock and reading
    // the list, or the size check could pass before a bad request had its effect.
    c->WaitListOperations();

    std::scoped_lock lock(c->WatchLock());
    ASSERT_EQ(c->list_WatchTouchObject.size(), 1u);
    EXPECT_EQ(c->list_WatchTouchObject.front().get(), a);
    ASSERT_EQ(c->list_EventStruct.size(), 1u);
    EXPECT_TRUE(c->list_EventStruct.front().isReceiveEnable);
    // The ten calls above must leave at least seven warnings. This is a lower bound because some
    // of them, such as removing a receiver that was never added, may pass without one.
    EXPECT_GE(logs.Warnings().size(), 7u);
    EXPECT_EQ(logs.CountContaining("not registered"), 1) << "only enabling an unknown receiver is a mistake";
}

// Joins the controller when it starts and leaves when it is destroyed, as every level does.
class LevelLikeReceiver : public RecordingReceiver {
public:
    void Start() override { game::TouchController::instance->AddEventReceiver(this); }
    void OnDestroy() override {
        // The controller clears its instance when its scene goes, and that can happen before this
        // receiver is destroyed, so the pointer is tested before use.
        if (game::TouchController* c = game::TouchController::instance) c->RemoveEventReceiver(this);
    }
};

// The first receiver has had its Start and is registered; the second is destroyed before it could
// join. Any removal it asks for names a receiver the controller never had, and that must not warn.
TEST(TouchBadInput, ReceiverDestroyedBeforeItsFirstFrameLeavesQuietly) {
    TouchWorld w;
    testing_support::LogCapture logs;
    engine::GameObject* started = engine::GameObject::Create("level");
    started->AddComponent<LevelLikeReceiver>();
    w.Frame();
    engine::GameObject* unstarted = engine::GameObject::Create("next level");
    unstarted->AddComponent<LevelLikeReceiver>();
    engine::Object::Destroy(started);
    engine::Object::Destroy(unstarted);
    engine::SceneManager::EndOfFrame();  // gone before the frame that would have started it
    EXPECT_EQ(logs.Warnings(), std::vector<std::string>{});
    EXPECT_EQ(w.controller->list_EventStruct.size(), 1u) << "only the world's own receiver is left";
}

// The receivers of an event are fixed when its dispatch begins. Second is removed while R handles
// the down but still hears it, and Late, added in the same callback, first hears the up one frame
// later.
TEST(TouchBadInput, ReceiversAddedOrRemovedDuringADispatchJoinOrLeaveFromTheNext) {
    TouchWorld w;
    auto* late = engine::GameObject::Create("late")->AddComponent<RecordingReceiver>([&](RecordingReceiver& r) {
        r.log = &w.log;
        r.label = "Late";
    });
    auto* second = engine::GameObject::Create("second")->AddComponent<RecordingReceiver>([&](RecordingReceiver& r) {
        r.log = &w.log;
        r.label = "Second";
    });
    w.controller->AddEventReceiver(second);
    bool once = false;
    w.receiver->onAnyEvent = [&] {
        if (once) return;
        once = true;
        w.controller->AddEventReceiver(late);
        // R removes itself and a receiver still waiting its turn, the two removals that would
        // upset a loop running over the live list.
        w.controller->RemoveEventReceiver(w.receiver);
        w.controller->RemoveEventReceiver(second);
    };
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    w.Up(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.simpleDown [0] objs=0", "Second.simpleDown [0] objs=0", "Late.simpleUp [0] up=0 out=0"}));
}

// Events sent while the receiver is off are dropped, not stored: after it is enabled again it
// hears the up of a finger whose down it never got.
TEST(TouchBadInput, DisabledReceiverHearsNothing) {
    TouchWorld w;
    w.controller->EnableEventReceiver(w.receiver, false);
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_TRUE(w.TakeLog().empty());
    w.controller->EnableEventReceiver(w.receiver, true);
    w.Up(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.simpleUp [0] up=0 out=0"}));
}

TEST(TouchBadInput, ObjectDestroyedWhileHeldIsSkipped) {
    TouchWorld w;
    TouchObject* doomed = w.AddBox({"Doomed", {0.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    TouchObject* kept = w.AddBox({"Kept", {1.0f, 0.0f}, {0.4f, 0.4f}, 0.0f, true});
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Down(1, {1.0f, 0.0f});
    w.Frame();
    // The object is destroyed without RemoveObject, so it goes while finger 0 still holds it. The
    // next frame carries out the destruction, and its events are thrown away.
    engine::Object::Destroy(doomed->gameObject());
    w.Frame();
    w.TakeLog();
    w.Move(0, {0.3f, 0.0f});
    w.Move(1, {1.3f, 0.0f});
    w.Frame();
    // Finger 0 has no living holder left, so the reset names finger 1 alone in simpleUp, with
    // out=1 for Kept. Both fingers still appear in the update events before it, because those list
    // fingers whether or not they hold an object.
    w.controller->TouchesResetAll(nullptr);
    EXPECT_NEAR(kept->transform()->position().x, 1.3f, 1e-4f);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"R.update start [0,1] moves=1 stays=0", "Kept.move [1]", "R.update end [0,1] moves=1 stays=0",
                                                     "Kept.upOutside [1]", "Kept.upUniversal [1]", "R.simpleUp [1] up=0 out=1"}));
}

// The test does not unregister the receiver itself. The log belongs to the world, so it can still
// be read once the receiver is gone.
TEST(TouchBadInput, DestroyedReceiverIsSkipped) {
    TouchWorld w;
    engine::Object::Destroy(w.receiver->gameObject());
    w.Frame();
    w.Down(0, {0.0f, 0.0f});
    w.Frame();
    EXPECT_TRUE(w.TakeLog().empty());
}

}  // namespace
