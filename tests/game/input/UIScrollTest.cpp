#include "TouchWorld.h"

#include "game/input/UIScroll_Content.h"
#include "game/input/UIScroll_Controller.h"
#include "game/input/UIScroll_Scroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using touch_test::TouchWorld;

namespace {

game::PositionStruct World(float x, float y) {
    game::PositionStruct p;
    p.worldPos = {x, y, 0.0f};
    return p;
}

// A horizontal list: the window spans x -1..1, y -0.5..0.5; the content is 4 wide and starts with its
// left edge on the window's left edge, so it can scroll 2 units to the left.
class ScrollRig {
public:
    ScrollRig() {
        engine::GameObject* root = engine::GameObject::Create("scroll");
        auto corner = [](engine::GameObject* parent, const char* name, engine::Vector2 at) {
            engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
            go->transform()->SetPosition(at);
            return go->transform();
        };
        engine::GameObject* panel = engine::GameObject::Create("panel", root->transform());
        content = panel->transform();
        sContent = panel->AddComponent<game::UIScroll_Content>([&](game::UIScroll_Content& c) {
            c._transform = panel->transform();
            c.contentPointBL = corner(panel, "BL", {-1.0f, -0.5f});
            c.contentPointTR = corner(panel, "TR", {3.0f, 0.5f});
        });
        scroller = root->AddComponent<game::UIScroll_Scroller>();
        controller = root->AddComponent<game::UIScroll_Controller>([&](game::UIScroll_Controller& c) {
            c.areaBorderBL = corner(root, "areaBL", {-1.0f, -0.5f});
            c.areaBorderTR = corner(root, "areaTR", {1.0f, 0.5f});
            c.colliderTouchArea = root->AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& b) { b.SetSize({2.0f, 1.0f}); });
            c.sScroller = scroller;
            c.sContent = sContent;
        });
        controller->Init();
    }
    float LeftEdge() const { return sContent->contentPointBL->position().x; }

    engine::Transform* content;
    game::UIScroll_Content* sContent;
    game::UIScroll_Scroller* scroller;
    game::UIScroll_Controller* controller;
};

// Feeds a scroll area from the touch controller's simple events, as a level would: the finger's
// position when it goes down, its last step on every update and on release. A reset that only lets
// go of the objects (the finger's record is still down) does not end the scroll.
class ScrollFeeder : public engine::Component, public game::ITouchController {
public:
    game::UIScroll_Controller* scroll = nullptr;
    game::TouchController* touches = nullptr;

    void OnTouchSimple_Down(const std::vector<engine::Touch>& began, int /*objectDownCount*/) override {
        if (m_finger >= 0) return;
        m_finger = began.front().fingerId;
        scroll->OnTouchSimple_Down(touches->GetSimpleTouchStruct(m_finger)->curPositionStruct);
    }
    void OnTouchSimple_DownUpdate(const std::vector<engine::Touch>& held, int /*objectMoveCount*/, int /*objectTouchDownCount*/,
                                  game::EVENT_SENDING_POSITION position) override {
        if (position != game::EVENT_SENDING_POSITION::update_start) return;
        if (const engine::Touch* touch = Ours(held)) scroll->OnTouchSimple_DownUpdate(touches->GetSimpleUpdatPositionShift({*touch}));
    }
    void OnTouchSimple_Up(const std::vector<engine::Touch>& ended, int /*objectUpCount*/, int /*objectUpOutsideCount*/) override {
        const engine::Touch* touch = Ours(ended);
        if (touch == nullptr || touches->GetSimpleTouchStruct(m_finger)->isTouches) return;
        m_finger = -1;
        scroll->OnTouchSimple_UpUniversal(touches->GetSimpleUpdatPositionShift({*touch}));
    }
    void OnTouch_Down(const std::vector<game::TouchController_TouchesStruct>& /*list_obj*/) override {}
    void OnTouch_Up(const std::vector<game::TouchController_TouchesStruct>& /*list_obj*/) override {}

private:
    const engine::Touch* Ours(const std::vector<engine::Touch>& list) const {
        auto it = std::find_if(list.begin(), list.end(), [&](const engine::Touch& t) { return t.fingerId == m_finger; });
        return it != list.end() ? &*it : nullptr;
    }
    int m_finger = -1;
};

// Real touches through the engine and the controller: the finger presses a button in the list and
// drags. The scroll lets go of the button and the content keeps following the finger step by step.
TEST(UIScroll, ListFedByTheTouchControllerFollowsTheFingerAfterLettingGoOfAButton) {
    TouchWorld w;
    ScrollRig rig;
    w.controller->AddEventReceiver(engine::GameObject::Create("list owner")->AddComponent<ScrollFeeder>([&](ScrollFeeder& f) {
        f.scroll = rig.controller;
        f.touches = w.controller;
    }));
    w.AddBox({"Button", {0.5f, 0.0f}});
    w.Frame();
    w.runner().script().Drag(w.runner().frame() + 1, 1, w.ToScreen({0.5f, 0.0f}), w.ToScreen({-0.3f, 0.0f}), 16);
    w.Frame(9);  // the down and half of the moves
    EXPECT_NEAR(rig.content->position().x, -0.4f, 1e-3f);
    w.Frame(8);
    EXPECT_NEAR(rig.content->position().x, -0.8f, 1e-3f) << "the content has followed the finger all the way";
    w.Frame(10);  // the release, with no step of its own: no glide
    EXPECT_NEAR(rig.content->position().x, -0.8f, 1e-3f);
    const auto log = w.TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "Button.upOutside [1]"), log.end()) << "the scroll let go of the button";
    EXPECT_EQ(std::find(log.begin(), log.end(), "Button.up [1]"), log.end()) << "scrolling is not a click";
}

struct DampingCase {
    float contentShift;  // how far the content would move right (a finger moving right)
    float expected;
};

void PrintTo(const DampingCase& c, std::ostream* os) { *os << "content shift " << c.contentShift; }

class DampingTest : public ::testing::TestWithParam<DampingCase> {};

TEST_P(DampingTest, ResistsBeyondTheEdge) {
    TouchWorld w;
    ScrollRig rig;
    EXPECT_NEAR(rig.scroller->GetDampingKoeff({-GetParam().contentShift, 0.0f}), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Touch, DampingTest,
                         ::testing::Values(DampingCase{-0.3f, 1.0f},  // into the content: no resistance
                                           DampingCase{0.0f, 1.0f},
                                           DampingCase{0.125f, 1.0f - 0.75f * std::sin(0.25f * std::numbers::pi_v<float> / 2.0f)},
                                           DampingCase{0.25f, 1.0f - 0.75f * std::sin(0.5f * std::numbers::pi_v<float> / 2.0f)},
                                           DampingCase{0.5f, 0.0f},  // the hard limit
                                           DampingCase{0.7f, 0.0f}));

TEST(UIScroll, ContentFollowsTheFingerAndStopsHalfAUnitPastTheEdge) {
    TouchWorld w;
    ScrollRig rig;
    rig.controller->OnTouchSimple_Down(World(0.0f, 0.0f));
    rig.controller->OnTouchSimple_DownUpdate(World(0.3f, 0.0f));  // finger 0.3 to the left
    EXPECT_NEAR(rig.content->position().x, -0.3f, 1e-4f);
    rig.controller->OnTouchSimple_DownUpdate(World(-0.3f, 0.0f));
    EXPECT_NEAR(rig.content->position().x, 0.0f, 1e-4f);

    rig.controller->OnTouchSimple_DownUpdate(World(-0.1f, 0.0f));  // past the left edge: damped
    const float damped = rig.content->position().x;
    EXPECT_GT(damped, 0.025f);
    EXPECT_LT(damped, 0.1f);
    EXPECT_EQ(rig.scroller->SteepUpdate({-5.0f, 0.0f}), 0.0f);
    EXPECT_LE(rig.LeftEdge() + 1.0f, 0.5f + 1e-4f);
    EXPECT_GT(rig.LeftEdge() + 1.0f, 0.45f);
    EXPECT_NEAR(rig.scroller->scrollLen, std::abs(0.3f) + 0.3f + (rig.LeftEdge() + 1.0f), 1e-3f);
}

TEST(UIScroll, TinyDragKeepsTheTouchesSoAButtonCanStillBePressed) {
    TouchWorld w;
    ScrollRig rig;
    game::TouchObject* button = w.AddBox({"Button", {0.5f, 0.0f}});
    w.Frame();
    w.Down(0, {0.5f, 0.0f});
    w.Frame();
    rig.controller->OnTouchSimple_Down(World(0.5f, 0.0f));
    rig.controller->OnTouchSimple_DownUpdate(World(0.008f, 0.0f));
    EXPECT_TRUE(button->GetTouchStruct(0, true) != nullptr);
    w.TakeLog();
    rig.controller->OnTouchSimple_DownUpdate(World(0.008f, 0.0f));
    EXPECT_TRUE(button->GetTouchStruct(0, true) == nullptr) << "a scroll is not a press";
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"Button.upOutside [0]", "Button.upUniversal [0]", "R.simpleUp [0] up=0 out=1"}));
}

TEST(UIScroll, GlidesOnSlowingLinearlyAndATouchStopsIt) {
    TouchWorld w;
    ScrollRig rig;
    rig.scroller->autoScrollSpeed = 0.1f;  // a 0.05 step glides for half a second
    rig.controller->OnTouchSimple_Down(World(0.0f, 0.0f));
    rig.controller->OnTouchSimple_DownUpdate(World(0.05f, 0.0f));
    rig.controller->OnTouchSimple_UpUniversal(World(0.05f, 0.0f));
    std::vector<float> steps;
    float last = rig.content->position().x;
    for (int i = 0; i < 45; ++i) {
        w.Frame();
        steps.push_back(last - rig.content->position().x);
        last = rig.content->position().x;
    }
    EXPECT_NEAR(steps.front(), 0.05f * (1.0f - 1.0f / 30.0f), 2e-3f);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-6f) << "frame " << i;
    EXPECT_EQ(steps.back(), 0.0f) << "the glide has ended";
    EXPECT_NEAR(rig.content->position().x, -0.05f - 0.05f * 15.5f, 0.03f);  // the drag, then 0.05 x (1 - k/30) for k = 0..29

    // A new glide, interrupted by a touch in the area.
    rig.controller->OnTouchSimple_Down(World(0.0f, 0.0f));
    rig.controller->OnTouchSimple_UpUniversal(World(0.05f, 0.0f));
    w.Frame(3);
    rig.controller->OnTouchSimple_Down(World(0.0f, 0.0f));
    const float stopped = rig.content->position().x;
    w.Frame(5);
    EXPECT_EQ(rig.content->position().x, stopped);
}

TEST(UIScroll, SpringsBackToTheEdgeAfterTheGlide) {
    TouchWorld w;
    ScrollRig rig;
    rig.scroller->backScrollSpeed = 2.0f;
    rig.controller->OnTouchSimple_Down(World(0.0f, 0.0f));
    rig.controller->OnTouchSimple_DownUpdate(World(-0.2f, 0.0f));
    ASSERT_GT(rig.LeftEdge(), -1.0f + 0.05f);
    rig.controller->OnTouchSimple_UpUniversal(World(0.0f, 0.0f));
    w.Frame(60);
    EXPECT_NEAR(rig.LeftEdge(), -1.0f, 1e-3f);
}

TEST(UIScroll, TouchStartingOutsideTheAreaDoesNotScroll) {
    TouchWorld w;
    ScrollRig rig;
    rig.controller->OnTouchSimple_Down(World(0.0f, 0.8f));
    rig.controller->OnTouchSimple_DownUpdate(World(0.3f, 0.0f));
    rig.controller->OnTouchSimple_UpUniversal(World(0.3f, 0.0f));
    w.Frame(5);
    EXPECT_EQ(rig.content->position().x, 0.0f);
    EXPECT_FALSE(rig.controller->isTouchDown);
}

TEST(UIScroll, VerticalListMeasuresTopAndBottom) {
    TouchWorld w;
    ScrollRig rig;
    rig.scroller->scrollDirection = game::UIScroll_Scroller::SCROLL_DIRECTION::verticl;
    // Content 1 high in a 1-high window: any vertical move overshoots.
    EXPECT_NEAR(rig.scroller->GetExtraScroll({0.0f, 0.2f}), 0.2f, 1e-5f);
    EXPECT_NEAR(rig.scroller->GetExtraScroll({0.0f, -0.2f}), -0.2f, 1e-5f);
    EXPECT_EQ(rig.scroller->GetExtraScroll({0.0f, 0.0f}), 0.0f);
}

}  // namespace
