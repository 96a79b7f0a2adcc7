/*
 * Checks where ObjectPosition puts an object when shown and when hidden, from screen edges,
 * margins, offsets, using rules, the safe area, the banner and the choice of camera. A test makes
 * a 0.4 x 0.2 panel, sets its fields and calls Init, which works out both positions and places the
 * panel at one of them; expected values are built from the screen edge, half the box and the
 * offset. The banner height and the interface camera come from static function pointers, which the
 * fixture replaces and puts back so that tests don't affect one another.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/presentation/ObjectPosition.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"
#include "game/shell/CameraController.h"
#include "sdk/ads/entry/TavikSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace game;
using MARGIN = ObjectPosition::MARGIN_TYPE;
using USING = ObjectPosition::USING_TYPE;
using VISIBLE = ObjectPosition::VISIBLE_TYPE;

namespace {

// The 1280 x 720 screen seen by a camera of orthographic size 1: 2 units high.
constexpr float kW = 2.0f * 1280.0f / 720.0f;
// The view is centred on x = 0, so its side edges are at about -1.778 and 1.778; top and bottom
// are at 1 and -1.
constexpr float kL = -kW / 2.0f;
constexpr float kR = kW / 2.0f;

engine::Camera* AddCamera(const char* name, engine::Vector3 at, bool main) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (main) go->SetTag("MainCamera");
    go->transform()->SetPosition(at);
    return go->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
}

void ExpectAt(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The hooks on ObjectPosition are static and outlive a test, so SetUp and TearDown both set them.
class ObjectPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        UsefulFeatures::ResetKeptValues();
        // The hook is a plain function pointer and can't capture anything, which is why the banner
        // height is a static member.
        ObjectPosition::bannerHeight = [] { return banner; };
        ObjectPosition::interfaceCamera = nullptr;
    }
    void TearDown() override {
        // The scene goes first, while the hooks its objects may use are still those of the test.
        runner.reset();
        ObjectPosition::bannerHeight = sdkBanner;
        ObjectPosition::interfaceCamera = nullptr;
        UsefulFeatures::ResetKeptValues();
        banner = 0.0f;
    }

    // A 0.4 x 0.2 box whose own position is the point `pivot` of it (0..1 on each axis), at `at`.
    ObjectPosition* Make(engine::Vector3 at, engine::Vector2 pivot = {0.5f, 0.5f}, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("panel", parent);
        go->transform()->SetPosition(at);
        auto texture = std::make_shared<engine::Texture2D>(40, 20);
        auto* sprite = go->AddComponent<engine::SpriteRenderer>(
            [&](engine::SpriteRenderer& sr) { sr.SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 40, 20), pivot, 100.0f)); });
        auto* size = go->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) { o.list_spritesRender.emplace_back(sprite); });
        return go->AddComponent<ObjectPosition>([&](ObjectPosition& p) { p.script_objectSizeGetter = size; });
    }
    // Moves the object and leaves it there, so any check of where Init placed it has to come
    // before this call.
    static engine::Rect BoxAt(ObjectPosition* p, engine::Vector3 pos) {
        p->transform()->SetPosition(pos);
        return p->script_objectSizeGetter->GetObjectRect();
    }

    static inline float banner = 0.0f;  // share of the screen height
    std::unique_ptr<engine::HeadlessRunner> runner = std::make_unique<engine::HeadlessRunner>(1280, 720);
    // Needs the engine, so it has to stay below the runner: members are initialised in the order
    // they are declared.
    engine::Camera* camera = AddCamera("Main Camera", {0.0f, 0.0f, -10.0f}, true);
    // Taken while the fixture is constructed, before SetUp puts the test's own function in its
    // place.
    float (*const sdkBanner)() = ObjectPosition::bannerHeight;
};

struct PlaceCase {
    const char* name;
    MARGIN show;
    MARGIN hide;
    engine::Vector3 expectShow;
    engine::Vector3 expectHide;
    // The using rules default to allways, so a table row names one just where the rule is what it
    // tests.
    USING showUsing = USING::allways;
    USING hideUsing = USING::allways;
    engine::Vector3 start{0.3f, 0.2f, 5.0f};
};

// Offsets: shown 0.5 / 0.25 inward, hidden 0.1 / 0.05 outward. The box is 0.4 x 0.2 around its position:
// shown, its outer edge lies on the moved screen edge; hidden, its inner edge does.
const PlaceCase kPlaceCases[] = {
    {"Left", MARGIN::Left, MARGIN::Left, {kL + 0.7f, 0.2f, 5}, {kL - 0.3f, 0.2f, 5}},
    {"Right", MARGIN::Right, MARGIN::Right, {kR - 0.7f, 0.2f, 5}, {kR + 0.3f, 0.2f, 5}},
    {"Top", MARGIN::Top, MARGIN::Top, {0.3f, 0.65f, 5}, {0.3f, 1.15f, 5}},
    {"Bottom", MARGIN::Bottom, MARGIN::Bottom, {0.3f, -0.65f, 5}, {0.3f, -1.15f, 5}},
    {"Top_left", MARGIN::Top_left, MARGIN::Top_left, {kL + 0.7f, 0.65f, 5}, {kL - 0.3f, 1.15f, 5}},
    {"Top_right", MARGIN::Top_right, MARGIN::Top_right, {kR - 0.7f, 0.65f, 5}, {kR + 0.3f, 1.15f, 5}},
    {"Bottom_left", MARGIN::Bottom_left, MARGIN::Bottom_left, {kL + 0.7f, -0.65f, 5}, {kL - 0.3f, -1.15f, 5}},
    {"Bottom_right", MARGIN::Bottom_right, MARGIN::Bottom_right, {kR - 0.7f, -0.65f, 5}, {kR + 0.3f, -1.15f, 5}},
    {"Center", MARGIN::Center, MARGIN::Center, {0.5f, 0.25f, 5}, {0.1f, 0.05f, 5}},
    {"NoneStaysAndHidesWhereShown", MARGIN::None, MARGIN::None, {0.3f, 0.2f, 5}, {0.3f, 0.2f, 5}},
    {"ShownLeftHiddenAtTheTop", MARGIN::Left, MARGIN::Top, {kL + 0.7f, 0.2f, 5}, {kL + 0.7f, 1.15f, 5}},
    // The using rules: a shown object only moves inward from where it stands, a hidden one only outward.
    {"ShowOutsideXRefusesAMoveOutward", MARGIN::Left, MARGIN::None, {0.3f, 0.2f, 5}, {0.3f, 0.2f, 5}, USING::outside_x},
    {"ShowOutsideXTakesAMoveInward", MARGIN::Left, MARGIN::None, {kL + 0.7f, 0.2f, 5}, {kL + 0.7f, 0.2f, 5}, USING::outside_x,
     USING::allways, {-3.0f, 0.2f, 5.0f}},
    {"ShowOutsideYRefusesTheTop", MARGIN::Top_left, MARGIN::None, {kL + 0.7f, 0.2f, 5}, {kL + 0.7f, 0.2f, 5}, USING::outside_y},
    {"ShowNeverKeepsEverything", MARGIN::Center, MARGIN::None, {0.3f, 0.2f, 5}, {0.3f, 0.2f, 5}, USING::never},
    {"HideOutsideXKeepsTheShowX", MARGIN::Left, MARGIN::Center, {kL + 0.7f, 0.2f, 5}, {kL + 0.7f, 0.05f, 5}, USING::allways,
     USING::outside_x},
    {"HideOutsideYKeepsTheShowY", MARGIN::Left, MARGIN::Center, {kL + 0.7f, 0.2f, 5}, {0.1f, 0.2f, 5}, USING::allways,
     USING::outside_y},
    {"HideOutsideXYKeepsBoth", MARGIN::Left, MARGIN::Center, {kL + 0.7f, 0.2f, 5}, {kL + 0.7f, 0.2f, 5}, USING::allways,
     USING::outside_xy},
    {"HideOutsideXTakesAMoveOutward", MARGIN::Left, MARGIN::Left, {kL + 0.7f, 0.2f, 5}, {kL - 0.3f, 0.2f, 5}, USING::allways,
     USING::outside_x},
    {"HideNeverStaysAtTheShowPosition", MARGIN::Right, MARGIN::Left, {kR - 0.7f, 0.2f, 5}, {kR - 0.7f, 0.2f, 5}, USING::allways,
     USING::never},
};

TEST_F(ObjectPositionTest, PlacesAtEachEdgeAndCornerByItsOffsetsAndUsingRules) {
    // For Left, shown x is the edge plus 0.5 offset plus 0.2 half width, kL + 0.7; hidden it is
    // the edge less 0.1 and less 0.2, kL - 0.3. For Top, shown y is 1 - 0.25 - 0.1 = 0.65 and
    // hidden y is 1 + 0.05 + 0.1 = 1.15.
    for (const PlaceCase& c : kPlaceCases) {
        ObjectPosition* p = Make(c.start);
        p->showMarginType = c.show;
        p->hideMarginType = c.hide;
        // With outside_x and margin Left the target x is kL + 0.7, about -1.078. From 0.3 that
        // would be a move outward, so x stays; from -3 it leads inward and is taken.
        p->_showUsingType = c.showUsing;
        // The hidden position starts from the shown one. Shown at x = -1.078 with a centred hide
        // target of 0.1, outside_x keeps -1.078 because 0.1 lies further in, while y still takes
        // its 0.05.
        p->_hideUsingType = c.hideUsing;
        p->showOffset = {0.5f, 0.25f};
        p->hideOffset = {0.1f, 0.05f};
        p->Init();
        ExpectAt(p->ShowPos(), c.expectShow, std::string(c.name) + " show");
        ExpectAt(p->HidePos(), c.expectHide, std::string(c.name) + " hide");
        // No start state is set, and the default places the object as shown.
        ExpectAt(p->transform()->position(), c.expectShow, std::string(c.name) + " placed at the show position");
    }
}

// Left and Bottom put the box's edges on the screen edges wherever the object's own point is in it.
TEST_F(ObjectPositionTest, LeftAndBottomEdgesHoldForAnOffCentrePivot) {
    // A pivot of (0, 0) makes the object's position the lower left corner of its box, so adding
    // half the size to the position would no longer be right.
    ObjectPosition* p = Make({0.3f, 0.2f, 0.0f}, {0.0f, 0.0f});
    p->showMarginType = p->hideMarginType = MARGIN::Bottom_left;
    p->showOffset = {0.5f, 0.25f};
    p->hideOffset = {0.1f, 0.05f};
    p->startVisibleType = VISIBLE::hide;
    p->Init();
    ExpectAt(p->transform()->position(), p->HidePos(), "placed hidden");
    const engine::Rect hidden = BoxAt(p, p->HidePos());
    EXPECT_NEAR(hidden.x + hidden.width, kL - 0.1f, 1e-4f) << "right edge outside the left screen edge";
    EXPECT_NEAR(hidden.y + hidden.height, -1.05f, 1e-4f) << "top edge below the bottom screen edge";
    // With this pivot the shown position is the corner itself: kL + 0.5 across and -1 + 0.25 =
    // -0.75 up.
    const engine::Rect shown = BoxAt(p, p->ShowPos());
    EXPECT_NEAR(shown.x, kL + 0.5f, 1e-4f);
    EXPECT_NEAR(shown.y, -0.75f, 1e-4f);
}

TEST_F(ObjectPositionTest, SafeAreaInsetMovesOnlyShownLeftAndRightOnALandscapeScreen) {
    struct Case {
        int w, h;
        MARGIN margin;
        float inset;  // expected inward shift of the shown x
    };
    // 60 px of 720 on the left: a sixth of a unit.
    const Case cases[] = {{1280, 720, MARGIN::Left, 1.0f / 6.0f},
                          {1280, 720, MARGIN::Bottom_right, 1.0f / 6.0f},
                          {1280, 720, MARGIN::Top, 0.0f},
                          {720, 1280, MARGIN::Left, 0.0f}};
    for (const Case& c : cases) {
        runner.reset();  // the engine's reset comes first, then the new screen
        runner = std::make_unique<engine::HeadlessRunner>(c.w, c.h);
        UsefulFeatures::ResetKeptValues();
        // The fixture's camera went with the old runner, so the new screen needs one of its own.
        AddCamera("Main Camera", {0.0f, 0.0f, -10.0f}, true);
        // The strip is cut off on the left alone, yet the right-hand case expects the same shift:
        // the inset counts for both sides.
        engine::Screen::SetSafeArea({60.0f, 0.0f, static_cast<float>(c.w - 60), static_cast<float>(c.h)});
        // Half the view is 1 unit high, so half its width equals the aspect ratio: 1280 / 720 =
        // 1.778.
        const float halfW = static_cast<float>(c.w) / static_cast<float>(c.h);
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + " margin " + std::to_string(static_cast<int>(c.margin));

        ObjectPosition* p = Make({0.0f, 0.0f, 0.0f});
        p->showMarginType = p->hideMarginType = c.margin;
        p->Init();
        const bool right = c.margin == MARGIN::Bottom_right;
        const bool sideways = c.margin != MARGIN::Top;
        if (sideways) {
            // 0.2 is half the box's width; the offsets are left at their defaults and add nothing.
            const float shown = right ? halfW - 0.2f - c.inset : -halfW + 0.2f + c.inset;
            const float hidden = right ? halfW + 0.2f : -halfW - 0.2f;
            EXPECT_NEAR(p->ShowPos().x, shown, 1e-4f) << name;
            EXPECT_NEAR(p->HidePos().x, hidden, 1e-4f) << name << ": hiding ignores the inset";
        } else {
            EXPECT_NEAR(p->ShowPos().x, 0.0f, 1e-4f) << name;
            EXPECT_NEAR(p->ShowPos().y, 0.9f, 1e-4f) << name;
        }
    }
}

TEST_F(ObjectPositionTest, BannerLiftsOnlyTheShownBottomPositions) {
    banner = 0.1f;  // a tenth of the screen: 0.2 units
    struct Case {
        MARGIN margin;
        float showY, hideY;
    };
    // Shown at the bottom, the centre is at -1 + 0.1 = -0.9, and the banner lifts it by 0.2 to
    // -0.7. Hidden it stays at -1 - 0.1 = -1.1, and the top positions don't move.
    const Case cases[] = {{MARGIN::Bottom, -0.9f + 0.2f, -1.1f}, {MARGIN::Bottom_right, -0.9f + 0.2f, -1.1f}, {MARGIN::Top, 0.9f, 1.1f}};
    for (const Case& c : cases) {
        ObjectPosition* p = Make({0.0f, 0.0f, 0.0f});
        p->showMarginType = p->hideMarginType = c.margin;
        p->Init();
        EXPECT_NEAR(p->ShowPos().y, c.showY, 1e-4f) << static_cast<int>(c.margin);
        EXPECT_NEAR(p->HidePos().y, c.hideY, 1e-4f) << static_cast<int>(c.margin);
    }
}

TEST_F(ObjectPositionTest, BannerHeightComesFromTheSdkWhichAnswersNothingBeforeItIsMade) {
    // Puts back the function that SetUp replaced, as this test is about the default one.
    ObjectPosition::bannerHeight = sdkBanner;
    EXPECT_EQ(ObjectPosition::bannerHeight, &tavik::ads::sdk::TavikSupport::BannerGetHeight);
    EXPECT_EQ(tavik::ads::sdk::TavikSupport::BannerGetHeight(), 0.0f);
    ObjectPosition* p = Make({0.0f, 0.0f, 0.0f});
    p->showMarginType = MARGIN::Bottom;
    p->Init();
    // A height of 0 lifts nothing, so the box rests on the bottom edge.
    EXPECT_NEAR(p->ShowPos().y, -0.9f, 1e-4f);
}

TEST_F(ObjectPositionTest, InterfaceCameraPlacesUiObjectsAndTheMainCameraTheOthers) {
    engine::Camera* ui = AddCamera("UI Camera", {5.0f, 1.0f, -10.0f}, false);
    struct Case {
        const char* name;
        bool installed;
        ObjectPosition::CAMERA_TYPE type;
        engine::Vector2 centre;
    };
    const Case cases[] = {{"ui", true, ObjectPosition::CAMERA_TYPE::ui, {5.0f, 1.0f}},
                          {"main", true, ObjectPosition::CAMERA_TYPE::main, {0.0f, 0.0f}},
                          {"ui without an interface camera", false, ObjectPosition::CAMERA_TYPE::ui, {0.0f, 0.0f}}};
    // The hook takes a function without captures, so the camera reaches it through a static.
    static engine::Camera* s_ui = nullptr;
    s_ui = ui;
    for (const Case& c : cases) {
        // The plus turns the lambda into a function pointer, so that both branches of the choice
        // fit the hook's type.
        ObjectPosition::interfaceCamera = c.installed ? +[]() -> engine::Camera* { return s_ui; } : nullptr;
        ObjectPosition* p = Make({0.0f, 0.0f, 0.0f});
        p->useCameraType = c.type;
        p->showMarginType = MARGIN::Top_left;
        p->Init();
        // The view's size is always the main camera's.
        ExpectAt(p->ShowPos(), {c.centre.x + kL + 0.2f, c.centre.y + 0.9f, 0.0f}, c.name);
    }
}

TEST_F(ObjectPositionTest, CameraControllerProvidesItsInterfaceCameraOnly) {
    engine::Camera* ui = AddCamera("UI Camera", {5.0f, 1.0f, -10.0f}, false);
    // SetUp left the interface camera hook empty, so the camera found below can only have come
    // through this controller.
    auto* holder = engine::GameObject::Create("CameraController")->AddComponent<CameraController>([&](CameraController& c) {
        c.mainCamera = camera;
        c.guiCamera = ui;
    });
    // The panel keeps its default camera type, which takes the interface camera when there is one.
    ObjectPosition* p = Make({0.0f, 0.0f, 0.0f});
    p->showMarginType = MARGIN::Center;
    p->Init();
    ExpectAt(p->ShowPos(), {5.0f, 1.0f, 0.0f}, "the controller's interface camera");

    holder->guiCamera = nullptr;
    // Works the show position out again now that the controller has no interface camera to give.
    p->CalculateShowPos();
    ExpectAt(p->ShowPos(), {0.0f, 0.0f, 0.0f}, "none set: the main camera");
}

TEST_F(ObjectPositionTest, LocalPositionsAreThePresentLocalPositionPlusTheOffsets) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10.0f, 10.0f, 0.0f});
    ObjectPosition* p = Make({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f}, parent->transform());
    p->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    p->isLocal = true;
    // The margin and the rule are set on purpose to values that would change the result if local
    // placement looked at them.
    p->showMarginType = p->hideMarginType = MARGIN::Left;  // not used
    p->_hideUsingType = USING::never;                      // not used either
    p->showOffset = {0.5f, 0.25f};
    p->hideOffset = {-1.0f, 0.0f};
    p->startVisibleType = VISIBLE::hide;
    p->Init();
    // 1 + 0.5 and 2 + 0.25; z becomes 0 and does not keep the object's 3.
    ExpectAt(p->ShowPos(), {1.5f, 2.25f, 0.0f}, "show");
    // 1 - 1 = 0, counted from the original local x; counted from the shown 1.5 it would be 0.5.
    ExpectAt(p->HidePos(), {0.0f, 2.0f, 0.0f}, "hide, from where the object stood");
    ExpectAt(p->transform()->localPosition(), {0.0f, 2.0f, 0.0f}, "placed hidden, locally");
    p->SetShowPos();
    // The parent's 10 is added on x and y, which shows that the position was set locally.
    ExpectAt(p->transform()->position(), {11.5f, 12.25f, 0.0f}, "shown");
}

}  // namespace
