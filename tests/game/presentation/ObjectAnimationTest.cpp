/*
 * Drives ObjectAnimation through showing and hiding a panel, frame by frame, and checks its state,
 * its place or scale, the tweens it owns and the order of its reports. ObjectPosition supplies the
 * two end positions, a tween moves the panel between them, and the callbacks and events write to a
 * shared log that the tests empty as they go. Init has to come after a test has adjusted the
 * panel's fields, since it works out the positions and places the panel. The audio scene
 * underneath lets the show and hide sounds be counted on the controller's list.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "game/presentation/ObjectAnimation.h"
#include "game/presentation/ObjectPosition.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"
#include "tests/game/presentation/AudioScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace game;
using STATE = ObjectAnimation::OBJECT_STATE;

namespace {

// A 0.4 x 0.2 panel that shows at the centre of a 2-unit-high view and hides with its top edge on the
// bottom screen edge, at (0, -1): one unit apart, two units a second, so half a second each way.
class ObjectAnimationTest : public AudioScene {
protected:
    void SetUp() override {
        AudioScene::SetUp();
        // Cleared before the camera and panels are made, so that nothing kept from an earlier test
        // reaches this one's positions.
        UsefulFeatures::ResetKeptValues();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
    }
    void TearDown() override {
        AudioScene::TearDown();
        UsefulFeatures::ResetKeptValues();
    }

    // Builds the panel but leaves Init to the caller, who may still change the start state,
    // margins or offsets. With placed false there is no ObjectPosition, and the animation has
    // nowhere to move to.
    ObjectAnimation* Make(ObjectAnimation::SHOW_TYPE type = ObjectAnimation::SHOW_TYPE::position, bool placed = true,
                          engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("panel", parent);
        go->transform()->SetLocalPosition({0.3f, 0.3f, 2.0f});
        ObjectPosition* position = nullptr;
        if (placed) {
            auto texture = std::make_shared<engine::Texture2D>(40, 20);
            // 40 x 20 pixels at 100 pixels a unit give the 0.4 x 0.2 size.
            auto* sprite = go->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& sr) {
                sr.SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 40, 20), {0.5f, 0.5f}, 100.0f));
            });
            auto* size = go->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) { o.list_spritesRender.emplace_back(sprite); });
            // The hidden y is the screen edge at -1, less half the height, 0.1, less the offset of
            // -0.1: -1 again. The negative offset cancels the half height and makes the way
            // exactly one unit.
            position = go->AddComponent<ObjectPosition>([&](ObjectPosition& p) {
                p.script_objectSizeGetter = size;
                p.showMarginType = ObjectPosition::MARGIN_TYPE::Center;
                p.hideMarginType = ObjectPosition::MARGIN_TYPE::Bottom;
                p.hideOffset = {0.0f, -0.1f};
                p.startVisibleType = ObjectPosition::VISIBLE_TYPE::hide;
            });
        }
        return go->AddComponent<ObjectAnimation>([&](ObjectAnimation& a) {
            a.script_ObjectPosition = position;
            a.showType = type;
            a.showStruct.speedValue = 2.0f;
            a.hideStruct.speedValue = 2.0f;
            a.hideSoundStruct.soundType = SOUND_TYPE::button;
            // Each callback writes one word, and the two events below write theirs with a prefix,
            // so the log also shows that an event's listeners run before the callback of the same
            // name.
            a.OnObjectAnimation_ShowStart = [this](ObjectAnimation*) { log.push_back("showStart"); };
            a.OnObjectAnimation_ShowComplete = [this](ObjectAnimation*) { log.push_back("showComplete"); };
            a.OnObjectAnimation_HideStart = [this](ObjectAnimation*) { log.push_back("hideStart"); };
            a.OnObjectAnimation_HideComplete = [this](ObjectAnimation*) { log.push_back("hideComplete"); };
            a.EventObjectAnimation_ShowComplete.Add([this](ObjectAnimation*) { log.push_back("event showComplete"); });
            a.EventObjectAnimation_HideStart.Add([this](ObjectAnimation*) { log.push_back("event hideStart"); });
        });
    }

    // Frames until the state is reached, or -1.
    int FramesUntil(ObjectAnimation* a, STATE state, int most = 200) {
        // The state is looked at before each step, so one that is already reached gives 0 and no
        // frame passes.
        for (int frames = 0; frames <= most; ++frames) {
            if (a->ObjectState() == state) return frames;
            Step();
        }
        return -1;
    }
    static float Y(ObjectAnimation* a) { return a->transform()->position().y; }
    // Leaves the log empty, so the next check sees just what happened since this one.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ObjectAnimationTest, ShowMovesAtItsSpeedOnceHoweverOftenAsked) {
    ObjectAnimation* a = Make();
    a->Init();
    EXPECT_EQ(a->ObjectState(), STATE::hide);
    EXPECT_NEAR(Y(a), -1.0f, 1e-4f);
    EXPECT_TRUE(TakeLog().empty());

    a->Show();
    a->Show();
    EXPECT_EQ(a->ObjectState(), STATE::show_progress);
    EXPECT_EQ(engine::Tween::Count(a->gameObject()), 1);
    Step();
    // Two calls to Show, one start reported.
    EXPECT_EQ(TakeLog(), (Log{"showStart"}));
    EXPECT_NEAR(Y(a), -1.0f + 2.0f / 60.0f, 1e-4f) << "linear, two units a second";
    EXPECT_NEAR(a->transform()->position().z, 2.0f, 1e-5f) << "z stays";
    a->Show();
    EXPECT_EQ(engine::Tween::Count(a->gameObject()), 1) << "a show in progress is not restarted";

    // One unit at two units a second is 30 frames, of which one has already run.
    const int frames = FramesUntil(a, STATE::show);
    EXPECT_NEAR(frames, 29, 1) << "0.5 s at 60 frames a second, the first frame counted above";
    EXPECT_EQ(TakeLog(), (Log{"event showComplete", "showComplete"}));
    EXPECT_NEAR(Y(a), 0.0f, 1e-4f);
    EXPECT_NEAR(a->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(ObjectAnimationTest, ReversalsMidMovementTurnBackFromWhereTheObjectIs) {
    ObjectAnimation* a = Make();
    a->Init();
    a->Show();
    // Ten frames cover 10 * 2 / 60 = 0.333 units, which puts the panel at about -0.667.
    Step(10);  // a third of the way up
    const float turned = Y(a);
    EXPECT_NEAR(turned, -1.0f + 10.0f * 2.0f / 60.0f, 1e-3f);
    TakeLog();

    a->Hide();
    EXPECT_EQ(a->ObjectState(), STATE::hide_progress);
    EXPECT_EQ(AC()->GetPlaySoundClass(SOUND_TYPE::button).size(), 1u) << "the hide sound plays at once";
    Step();
    EXPECT_NEAR(Y(a), turned - 2.0f / 60.0f, 1e-3f) << "back down from where it stood";
    // The way back is a third of a unit, so it takes 10 frames and not 30: the duration follows
    // the distance left. One of the ten has run already.
    const int frames = FramesUntil(a, STATE::hide);
    EXPECT_NEAR(frames, 9, 1);
    EXPECT_EQ(TakeLog(), (Log{"event hideStart", "hideStart", "hideComplete"})) << "the show never completes";
    EXPECT_NEAR(Y(a), -1.0f, 1e-4f);

    a->Show();
    Step(7);
    const float up = Y(a);
    a->Hide();
    Step();
    a->Show();  // during the hide: up again from there
    EXPECT_EQ(a->ObjectState(), STATE::show_progress);
    // One frame down and two up end one frame above the turning point. Had the second show started
    // from the hidden position, y would be about -0.933, below the limit of about -0.8.
    Step(2);
    EXPECT_GT(Y(a), up - 2.0f / 60.0f);
    EXPECT_EQ(FramesUntil(a, STATE::show) >= 0, true);
    const Log events = TakeLog();
    EXPECT_EQ(std::count(events.begin(), events.end(), "hideComplete"), 0) << "the interrupted hide never completes";
    EXPECT_EQ(events.back(), "showComplete");
}

TEST_F(ObjectAnimationTest, InitReportsAShowAtOnceForAShownStartThenRunsItsStartAction) {
    struct Case {
        const char* name;
        ObjectPosition::VISIBLE_TYPE start;
        ObjectAnimation::OBJECT_ACTION action;
        STATE after;
        Log reported;
    };
    // No start is reported in any case, even where a movement has begun: the start reports come
    // with the movement's first frame, and this test runs none.
    const Case cases[] = {
        {"shown", ObjectPosition::VISIBLE_TYPE::show, ObjectAnimation::OBJECT_ACTION::none, STATE::show,
         {"event showComplete", "showComplete"}},
        {"shown, then hidden", ObjectPosition::VISIBLE_TYPE::show, ObjectAnimation::OBJECT_ACTION::hide, STATE::hide_progress,
         {"event showComplete", "showComplete"}},
        {"hidden, then shown", ObjectPosition::VISIBLE_TYPE::hide, ObjectAnimation::OBJECT_ACTION::show, STATE::show_progress, {}},
        {"hidden, then hidden", ObjectPosition::VISIBLE_TYPE::hide, ObjectAnimation::OBJECT_ACTION::hide, STATE::hide, {}},
    };
    for (const Case& c : cases) {
        ObjectAnimation* a = Make();
        // Start state and action are read by Init, so they have to be set before it.
        a->script_ObjectPosition->startVisibleType = c.start;
        a->startButtonAction = c.action;
        a->Init();
        EXPECT_EQ(a->ObjectState(), c.after) << c.name;
        EXPECT_EQ(TakeLog(), c.reported) << c.name;
        const bool shownAtStart = c.start == ObjectPosition::VISIBLE_TYPE::show;
        EXPECT_NEAR(Y(a), shownAtStart ? 0.0f : -1.0f, 1e-4f) << c.name << ": placed before anything moves";
    }
}

TEST_F(ObjectAnimationTest, ScaleTypeGrowsAndShrinksInPlace) {
    ObjectAnimation* a = Make(ObjectAnimation::SHOW_TYPE::scale);
    // With the hidden position moved onto the shown one, nothing but the scale is left to change.
    a->script_ObjectPosition->hideMarginType = ObjectPosition::MARGIN_TYPE::Center;
    a->script_ObjectPosition->hideOffset = {0.0f, 0.0f};
    // The odd z scale shows that Init sets the whole scale: z becomes 1 and does not keep its 3.
    a->transform()->SetLocalScale({1.0f, 1.0f, 3.0f});
    a->Init();
    EXPECT_EQ(a->transform()->localScale(), (engine::Vector3{0.0f, 0.0f, 1.0f}));
    a->Show();
    Step(2);
    const engine::Vector3 growing = a->transform()->localScale();
    // The speed counts along the diagonal of x and y. Two frames cover 4 / 60 = 0.0667, and
    // divided by sqrt(2) that is 0.0471 on each axis.
    EXPECT_NEAR(growing.x, 2.0f * std::sqrt(2.0f) / 60.0f, 1e-4f) << "two scale units a second along the diagonal";
    EXPECT_EQ(growing.x, growing.y);
    // sqrt(2) / 2 = 0.707 s is a little over 42 frames, less the two already run.
    EXPECT_NEAR(FramesUntil(a, STATE::show), 41, 2) << "sqrt(2) scale units at two a second";
    EXPECT_EQ(a->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(Y(a), 0.0f, 1e-4f) << "no movement";
    a->Hide();
    EXPECT_GE(FramesUntil(a, STATE::hide), 40);
    EXPECT_EQ(a->transform()->localScale(), (engine::Vector3{0.0f, 0.0f, 1.0f}));
}

TEST_F(ObjectAnimationTest, WithoutPlacementShowAndHideCompleteAtOnce) {
    for (auto type : {ObjectAnimation::SHOW_TYPE::position, ObjectAnimation::SHOW_TYPE::scale}) {
        ObjectAnimation* a = Make(type, false);
        a->Init();
        EXPECT_EQ(a->ObjectState(), STATE::hide);
        a->Show();
        EXPECT_EQ(a->ObjectState(), STATE::show);
        a->Show();  // whatever the state
        a->Hide();
        EXPECT_EQ(a->ObjectState(), STATE::hide);
        // The second Show reports completion again, unlike a repeated Show during a movement.
        // There are no start reports, as no movement begins.
        EXPECT_EQ(TakeLog(), (Log{"event showComplete", "showComplete", "event showComplete", "showComplete", "hideComplete"}));
        EXPECT_EQ(engine::Tween::Count(a->gameObject()), 0);
        EXPECT_EQ(a->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f})) << "nothing moves";
        EXPECT_TRUE(AC()->GetPlaySoundClass(SOUND_TYPE::button).empty()) << "and nothing sounds";
    }
}

TEST_F(ObjectAnimationTest, ShowSoundWaitsForTheDelayAndOnceSoundsDoNotDouble) {
    ObjectAnimation* a = Make();
    // A quarter of a second is 15 frames: ten are still inside the wait, and the seven after them
    // lead past it.
    a->showStruct.delay = 0.25f;
    a->showSoundStruct.soundType = SOUND_TYPE::beep;
    a->Init();
    a->Show();
    Step(10);
    EXPECT_TRUE(AC()->GetPlaySoundClass(SOUND_TYPE::beep).empty());
    EXPECT_NEAR(Y(a), -1.0f, 1e-5f) << "still waiting";
    Step(7);
    EXPECT_EQ(AC()->GetPlaySoundClass(SOUND_TYPE::beep).size(), 1u);
    EXPECT_EQ(TakeLog(), (Log{"showStart"}));

    // The start handler is called directly, twice in a row, so that the count depends on the once
    // flag alone: one entry with it, two without.
    for (bool once : {true, false}) {
        AC()->StopAll();
        Step();
        // Stopped sounds leave the list on a worker thread, so the list has to be empty before
        // anything is counted again.
        ASSERT_TRUE(WaitForListSize(0));
        a->showSoundStruct = {SOUND_TYPE::washing_wisp, once};
        a->OnShowStart();
        a->OnShowStart();
        EXPECT_EQ(AC()->GetPlaySoundClass(SOUND_TYPE::washing_wisp).size(), once ? 1u : 2u) << once;
    }
}

TEST_F(ObjectAnimationTest, SetShowAndSetHideJumpAndReportWithoutStoppingAMovement) {
    ObjectAnimation* a = Make();
    a->Init();
    a->Show();
    Step(5);
    // No frame runs from here on, because the tween is still alive and would move the panel away
    // from where the jump put it.
    a->SetHide();
    EXPECT_EQ(a->ObjectState(), STATE::hide);
    EXPECT_EQ(a->transform()->position(), a->script_ObjectPosition->HidePos());
    EXPECT_EQ(engine::Tween::Count(a->gameObject()), 1);
    a->SetShow();
    EXPECT_EQ(a->transform()->position(), a->script_ObjectPosition->ShowPos());
    EXPECT_EQ(TakeLog(), (Log{"showStart", "hideComplete", "event showComplete", "showComplete"}));
    // Sets the bare state: neither callbacks nor events hear of it.
    a->SetObjectStateValue(STATE::hide_progress);
    EXPECT_EQ(a->ObjectState(), STATE::hide_progress);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ObjectAnimationTest, EventListenersAreAddedAndRemovedAndCallbacksReplaced) {
    ObjectAnimation* a = Make(ObjectAnimation::SHOW_TYPE::position, false);
    // Make adds no listener to this event, so these two are its whole list and run in the order
    // they were added.
    const auto first = a->EventObjectAnimation_HideComplete.Add([this](ObjectAnimation*) { log.push_back("first"); });
    // Logging the sender's name shows that a listener is handed the animation that fired.
    a->EventObjectAnimation_HideComplete.Add([this](ObjectAnimation* sender) {
        log.push_back(sender->gameObject()->name());
    });
    // An empty callback is passed over while the event's listeners still run.
    a->OnObjectAnimation_HideComplete = nullptr;
    a->Hide();
    EXPECT_EQ(TakeLog(), (Log{"first", "panel"}));
    // The value returned by Add identifies the listener to take off; the other one stays.
    a->EventObjectAnimation_HideComplete.Remove(first);
    a->OnObjectAnimation_HideComplete = [this](ObjectAnimation*) { log.push_back("replaced"); };
    a->Hide();
    EXPECT_EQ(TakeLog(), (Log{"panel", "replaced"}));
}

TEST_F(ObjectAnimationTest, LocalMovementFollowsTheParent) {
    engine::GameObject* parent = engine::GameObject::Create("board");
    parent->transform()->SetPosition({5.0f, 5.0f, 0.0f});
    ObjectAnimation* a = Make(ObjectAnimation::SHOW_TYPE::position, true, parent->transform());
    a->isLocal = true;
    a->script_ObjectPosition->isLocal = true;
    a->script_ObjectPosition->showOffset = {0.0f, 0.5f};
    // Local positions are the panel's own 0.3 plus the offset: 0.3 - 0.5 = -0.2 hidden and 0.3 +
    // 0.5 = 0.8 shown.
    a->script_ObjectPosition->hideOffset = {0.0f, -0.5f};
    a->Init();
    EXPECT_NEAR(a->transform()->localPosition().y, -0.2f, 1e-5f);
    a->Show();
    Step(3);
    parent->transform()->SetPosition({5.0f, 7.0f, 0.0f});  // the board moves while the panel comes up
    ASSERT_GE(FramesUntil(a, STATE::show), 0);
    EXPECT_NEAR(a->transform()->localPosition().y, 0.8f, 1e-4f);
    // The board ends at 7, so the panel stands at 7 + 0.8. A target fixed in world space when the
    // show began would have left it at 5.8.
    EXPECT_NEAR(a->transform()->position().y, 7.8f, 1e-4f);
}

}  // namespace
