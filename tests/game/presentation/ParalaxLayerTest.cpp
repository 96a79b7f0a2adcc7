/*
 * Checks how a ParalaxLayer makes, places, moves and recycles its items. Each test configures a
 * layer through the scene's helpers, calls Init, sets a speed, steps the runner in frames of 1/8 s
 * and measures the edges of the live items. The cases cover the three generation modes (adjacent,
 * by time and by fixed distance), both axes and both directions, as well as limits, hiding,
 * stopping and starting over. The expected numbers rest on a view about 3.56 units wide.
 */
#include "tests/game/presentation/ParalaxScene.h"

#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <string>

using namespace game;

namespace {

using DIR = ParalaxLayer::DIRECTION_MODE;
using MOVE = ParalaxLayer::ITEM_MOVE_DIRECTION_MODE;
using GEN = ParalaxLayer::ITEM_GENERATION_MODE;
using START = ParalaxLayer::ITEM_START_POSITION;

// Tolerance for positions, well below the smallest distance measured here, the 0.0025 by which
// sticky items overlap.
constexpr float kEps = 1e-4f;

// An adjacent layer that fills the view from the edge where items leave: forward items start at the
// low edge (left or bottom) and come from the high side; reverse ones the other way round.
struct AdjacentCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    DIR direction;
    MOVE move;
    float startKoef;
    START start;
    engine::Vector2 pivot;  // of every item's sprite
};

// GoogleTest finds this through the argument's type and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const AdjacentCase& c, std::ostream* os) { *os << c.name; }

class ParalaxAdjacentTest : public ParalaxScene, public ::testing::WithParamInterface<AdjacentCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
    // member initialisers.
    bool horizontal = GetParam().direction == DIR::horisontal;
    bool forward = GetParam().move == MOVE::forward;

    // Every item touches the one made before it on the side from which items come.
    void ExpectTouching(ParalaxLayer* layer, const std::string& when) {
        const auto items = Live(layer);
        // With fewer than two items nothing is compared, which is why the test asserts a minimum
        // count before the first call.
        for (std::size_t i = 1; i < items.size(); ++i) {
            // Items are listed in the order they were made. Going forward, the newer one lies on
            // the high side, so its low edge is compared with the high edge of the older; in
            // reverse the roles swap.
            const float gap = forward ? Low(items[i], horizontal) - High(items[i - 1], horizontal)
                                      : Low(items[i - 1], horizontal) - High(items[i], horizontal);
            EXPECT_NEAR(gap, 0.0f, kEps) << when << ", items " << i - 1 << " and " << i;
        }
    }
};

TEST_P(ParalaxAdjacentTest, ItemsFillTheViewTouchingAndAreRecycledAsTheyPass) {
    const AdjacentCase& c = GetParam();
    // Off the origin on both axes, so that a layer measuring from 0 instead of from the camera
    // would fail.
    camera->transform()->SetPosition({0.5f, -0.25f, -10.0f});
    ParalaxLayer* layer = Layer({Prefab("small", {0.5f, 0.4f, c.pivot}), Prefab("large", {0.75f, 0.3f, c.pivot})}, [&](ParalaxLayer& l) {
        l.directionMode = c.direction;
        l.itemMoveDirection = c.move;
        l.startGeneraionKoef = c.startKoef;
        l.firstIemGenerationPosition = c.start;
    });
    layer->Init();
    const float centre = horizontal ? 0.5f : -0.25f;
    const float half = (horizontal ? View().x : View().y) / 2.0f;
    // Forward items leave at the low edge and enter at the high one. For the horizontal case that
    // is about -1.28 and 2.28 with the camera at 0.5.
    const float leaving = forward ? centre - half : centre + half;
    const float entering = forward ? centre + half : centre - half;

    auto items = Live(layer);
    ASSERT_GE(items.size(), 4u);
    EXPECT_NEAR(forward ? Low(items.front(), horizontal) : High(items.front(), horizontal), leaving, kEps) << "the first item starts at the edge";
    ExpectTouching(layer, "after Init");
    // The last item is left out: the layer keeps one item waiting beyond the edge, and making the
    // next one depends on that item coming into view.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) EXPECT_TRUE(items[i]->IsShow()) << i;
    EXPECT_FALSE(items.back()->IsShow()) << "the newest lies beyond the entering edge";
    const float newestNear = forward ? Low(items.back(), horizontal) : High(items.back(), horizontal);
    EXPECT_TRUE(forward ? newestNear >= entering : newestNear <= entering);

    layer->SetSpeed(forward ? -2.0f : 2.0f);
    // Enough for every size here: the first row is at most 3.56 + 2 * 0.75, about 5.06 units long.
    runner.Step(24);  // six units: every first item has left
    const int built = builds;
    const int generated = layer->ObjectGenerationCount();
    // 48 frames move the row by 12 units, which takes about 16 new items even if each is 0.75
    // wide, so more than 10 is a safe demand.
    for (int frame = 0; frame < 48; ++frame) {
        runner.Step();
        ExpectTouching(layer, "frame " + std::to_string(frame));
    }
    EXPECT_GT(layer->ObjectGenerationCount(), generated + 10);
    // A template is built again only while more of its items are live than ever before.
    EXPECT_LE(builds - built, 2) << "items that left are used again";
    items = Live(layer);
    EXPECT_FALSE(items.back()->IsShow());
    const float oldestFar = forward ? High(items.front(), horizontal) : Low(items.front(), horizontal);
    EXPECT_TRUE(forward ? oldestFar >= leaving : oldestFar <= leaving) << "an item that has left is taken out";
}

// Only the horizontal reverse cases start at the end; the vertical ones use start in both
// directions. With a corner pivot the position lies on an edge of the box, so placing items by
// half their size would leave gaps or overlaps.
const AdjacentCase kAdjacentCases[] = {
    {"HorizontalForward", DIR::horisontal, MOVE::forward, -1.0f, START::start, {0.5f, 0.5f}},
    {"HorizontalReverse", DIR::horisontal, MOVE::reverse, 1.0f, START::end, {0.5f, 0.5f}},
    {"VerticalForward", DIR::vertical, MOVE::forward, 1.0f, START::start, {0.5f, 0.5f}},
    {"VerticalReverse", DIR::vertical, MOVE::reverse, 1.0f, START::start, {0.5f, 0.5f}},
    // Items whose position is a corner of their box touch as well.
    {"HorizontalForwardCornerPivot", DIR::horisontal, MOVE::forward, -1.0f, START::start, {0.0f, 0.0f}},
    {"HorizontalReverseCornerPivot", DIR::horisontal, MOVE::reverse, 1.0f, START::end, {1.0f, 0.0f}},
    {"VerticalForwardCornerPivot", DIR::vertical, MOVE::forward, 1.0f, START::start, {0.0f, 1.0f}},
    {"VerticalReverseCornerPivot", DIR::vertical, MOVE::reverse, 1.0f, START::start, {1.0f, 0.0f}},
};

// The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Paralax, ParalaxAdjacentTest, ::testing::ValuesIn(kAdjacentCases), [](const auto& info) { return info.param.name; });

TEST_F(ParalaxScene, StickyItemsOverlapTheirNeighbour) {
    ParalaxLayer* layer = Layer({Prefab("sticky", {0.5f, 0.4f, {0.5f, 0.5f}, [](ParalaxItem& i) { i.isStickyItem = true; }})},
                                [](ParalaxLayer& l) { l.firstIemGenerationPosition = START::start; });
    layer->Init();
    const auto items = Live(layer);
    ASSERT_GE(items.size(), 3u);
    // Each sticky item is shifted by 0.0025 against the direction from which items come, so 0.5
    // wide items follow each other at 0.4975.
    EXPECT_NEAR(Low(items[0], true), -View().x / 2.0f - 0.0025f, kEps) << "the first one too is moved by the overlap";
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_NEAR(High(items[i - 1], true) - Low(items[i], true), 0.0025f, kEps) << i;
}

TEST_F(ParalaxScene, OffsetsSpreadItemsAlongAndAcrossTheAxis) {
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f})}, [](ParalaxLayer& l) {
        l.firstIemGenerationPosition = START::start;
        l.itemsOffsetX = {0.1f, 0.3f};
        l.itemsOffsetY = {-0.2f, 0.2f};
    });
    // The offset across the axis is added to the layer's own height: 0.5 with -0.2 to 0.2 gives
    // the range 0.3 to 0.7 checked below.
    layer->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    layer->Init();
    const auto items = Live(layer);
    ASSERT_GE(items.size(), 3u);
    EXPECT_NEAR(Low(items[0], true), -View().x / 2.0f, kEps) << "the first item gets no offset along the axis";
    bool spreadAcross = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float y = items[i]->transform()->position().y;
        EXPECT_GE(y, 0.3f - kEps);
        EXPECT_LE(y, 0.7f + kEps);
        // A single item may land near the middle by chance, so it is enough that one of them lies
        // clearly off it. Without this check a layer that ignored the offset would pass.
        spreadAcross = spreadAcross || std::fabs(y - 0.5f) > 0.01f;
        // The first item has no neighbour before it, but its height has been checked above.
        if (i == 0) continue;
        const float gap = Low(items[i], true) - High(items[i - 1], true);
        EXPECT_GE(gap, 0.1f - kEps) << i;
        EXPECT_LE(gap, 0.3f + kEps) << i;
    }
    EXPECT_TRUE(spreadAcross);
}

TEST_F(ParalaxScene, GenerationStopsAtItsLimitAndReportsWhenTheLastItemHasLeft) {
    int complete = 0, removals = 0;
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f})}, [&](ParalaxLayer& l) {
        l.maxObjectGenerationCount = 3;
        l.firstIemGenerationPosition = START::start;
        // Two separate events: this one comes once, when the limit is reached and the last item
        // has left, while the one below comes for each item that is taken out.
        l.OnParalaxLayerGenerationComplete = [&](ParalaxLayer*) { ++complete; };
        l.OnParalaxLayerGenerationLayerDestroy = [&](ParalaxLayer*) { ++removals; };
    });
    layer->Init();
    // Three items cover only 1.5 units of the view, so it is the limit and not a full view that
    // ends the generation.
    EXPECT_EQ(layer->ObjectGenerationCount(), 3);
    EXPECT_EQ(Live(layer).size(), 3u);
    EXPECT_FALSE(layer->IsActiveGeneration());
    layer->SetSpeed(-1.4f);  // 0.175 a frame: the items leave after 3, 6 and 9 frames
    // 0.7 units: the far edge of the first item was 0.5 from the leaving edge, that of the second
    // 1.0.
    runner.Step(4);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(complete, 0);
    runner.Step(6);
    EXPECT_EQ(removals, 3);
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(Live(layer).empty());
    runner.Step(20);
    EXPECT_EQ(layer->ObjectGenerationCount(), 3);
    EXPECT_EQ(complete, 1);
}

TEST_F(ParalaxScene, TimeModeMakesAnItemAtTheEdgeAfterEachWaitWhileTheLayerMoves) {
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f})}, [](ParalaxLayer& l) {
        l.itemGenerationMode = GEN::time;
        l.itemsGenerayionTime = {0.5f, 0.5f};  // four frames
    });
    layer->Init();
    // Two whole waits pass, so a timer running without a speed would have made items.
    runner.Step(8);
    EXPECT_TRUE(Live(layer).empty()) << "nothing before a speed is set";

    layer->SetSpeed(-1.0f);
    runner.Step(3);
    EXPECT_TRUE(Live(layer).empty());
    runner.Step();
    ASSERT_EQ(Live(layer).size(), 1u);
    ParalaxItem* first = Live(layer)[0];
    EXPECT_NEAR(Low(first, true), View().x / 2.0f, kEps) << "placed just outside the entering edge";
    // One frame moves it 0.125 into the view. Together with the next 3 frames this is the second
    // wait, since the timer starts again after each item.
    runner.Step();
    EXPECT_TRUE(first->IsShow());
    runner.Step(3);
    EXPECT_EQ(Live(layer).size(), 2u);

    layer->SetSpeed(0.0f);
    EXPECT_FALSE(layer->isStartGenerationTimer);
    // Three waits long, so a timer still running would show in the count.
    runner.Step(12);
    EXPECT_EQ(layer->ObjectGenerationCount(), 2) << "no speed, no timer";

    layer->SetSpeed(-1.0f);
    runner.Step(3);
    EXPECT_EQ(layer->ObjectGenerationCount(), 2) << "a new speed starts a whole new wait";
    runner.Step();
    EXPECT_EQ(layer->ObjectGenerationCount(), 3);
}

struct FixedCase {
    std::string name;
    MOVE move;
    float startKoef;
    engine::Vector2 pivot;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing to the scene but the parameter, which TEST_P needs and the plain scene lacks.
class ParalaxFixedDistanceTest : public ParalaxScene, public ::testing::WithParamInterface<FixedCase> {};

// An item each time the layer has moved one item width and the offset further: 0.5 + 0.25 units.
TEST_P(ParalaxFixedDistanceTest, ItemsComeAtTheDistanceOfTheirWidthAndTheOffset) {
    const bool forward = GetParam().move == MOVE::forward;
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f, GetParam().pivot})}, [&](ParalaxLayer& l) {
        l.itemGenerationMode = GEN::distance_fixed;
        l.itemMoveDirection = GetParam().move;
        l.startGeneraionKoef = GetParam().startKoef;
        // Equal bounds take the chance out of the offset, so the distances can be checked exactly.
        l.itemsOffsetX = {0.25f, 0.25f};
    });
    layer->Init();
    // About 1.78 + 0.05 = 1.83 units. At 0.25 a frame that is not reached after 7 frames (1.75)
    // but after 8 (2.0).
    EXPECT_NEAR(layer->nextGenerationFixedDistance, View().x / 2.0f + 0.05f, kEps) << "half a view and a fifth of the offset";
    layer->SetSpeed(forward ? -2.0f : 2.0f);
    runner.Step(7);  // 1.75 units
    EXPECT_TRUE(Live(layer).empty());
    runner.Step();
    ASSERT_EQ(Live(layer).size(), 1u);
    EXPECT_NEAR(forward ? Low(Live(layer)[0], true) : High(Live(layer)[0], true), (forward ? 1.0f : -1.0f) * View().x / 2.0f, kEps);
    runner.Step(30);
    const auto items = Live(layer);
    ASSERT_GE(items.size(), 5u);
    for (std::size_t i = 1; i < items.size(); ++i) {
        const float gap = forward ? Low(items[i], true) - High(items[i - 1], true) : Low(items[i - 1], true) - High(items[i], true);
        // The pitch of 0.75 is exactly 3 frames of movement, so no part of a frame is added to the
        // gap. Another speed could make items late by up to one frame's movement.
        EXPECT_NEAR(gap, 0.25f, kEps) << i;
    }
}

// The corner pivots put the position on the edge facing the view, a full width from the item's
// outer edge.
const FixedCase kFixedCases[] = {
    {"Forward", MOVE::forward, -1.0f, {0.5f, 0.5f}},
    {"Reverse", MOVE::reverse, 1.0f, {0.5f, 0.5f}},
    {"ForwardCornerPivot", MOVE::forward, -1.0f, {1.0f, 1.0f}},
    {"ReverseCornerPivot", MOVE::reverse, 1.0f, {0.0f, 0.0f}},
};

INSTANTIATE_TEST_SUITE_P(Paralax, ParalaxFixedDistanceTest, ::testing::ValuesIn(kFixedCases), [](const auto& info) { return info.param.name; });

struct HideCase {
    std::string name;
    ObjectPoolControllerList::HIDE_TYPE hideType;
};

void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

class ParalaxHideTest : public ParalaxScene, public ::testing::WithParamInterface<HideCase> {};

// Follows one item out of the view and back in, for both ways of hiding it: switched off, or left
// active and moved far away.
TEST_P(ParalaxHideTest, AnItemThatLeftWaitsInThePoolAndIsTheNextOneUsed) {
    const bool byPosition = GetParam().hideType == ObjectPoolControllerList::HIDE_TYPE::position;
    ParalaxLayer* layer = Layer({Prefab("wide", {2.0f, 0.4f})}, [&](ParalaxLayer& l) {
        l.hideType = GetParam().hideType;
        l.firstIemGenerationPosition = START::start;
    });
    layer->Init();
    EXPECT_EQ(builds, 3) << "two made in advance, one more to fill the view";
    ParalaxItem* first = Live(layer)[0];
    layer->SetSpeed(-2.0f);
    // The first item is 2 units wide and starts at the leaving edge, so it is out after about 8
    // frames; 40 is only a bound against waiting forever.
    ASSERT_TRUE(runner.StepUntil([&] { return Live(layer)[0] != first; }, 40));
    // Read only now, because a fourth item had to be built on the way: the third came into view
    // after about 0.44 units, when none was free yet.
    const int built = builds;
    EXPECT_EQ(first->transform()->parent(), layer->transform());
    EXPECT_EQ(first->gameObject()->activeSelf(), byPosition);
    if (byPosition) {
        EXPECT_EQ(first->transform()->position(), (engine::Vector3{1000.0f, 1000.0f, 1000.0f}));
    }
    const int before = layer->ObjectGenerationCount();
    ASSERT_TRUE(runner.StepUntil([&] { return layer->ObjectGenerationCount() > before; }, 40));
    // The pool held just this item, so the next one made must be the same object, active and back
    // from the far position.
    EXPECT_EQ(Live(layer).back(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_LT(first->transform()->position().x, 10.0f);
    EXPECT_EQ(builds, built);
}

const HideCase kHideCases[] = {
    {"Deactivated", ObjectPoolControllerList::HIDE_TYPE::setactive},
    {"MovedAway", ObjectPoolControllerList::HIDE_TYPE::position},
};

INSTANTIATE_TEST_SUITE_P(Paralax, ParalaxHideTest, ::testing::ValuesIn(kHideCases), [](const auto& info) { return info.param.name; });

TEST_F(ParalaxScene, AnItemThatMayNotBeDestroyedKeepsMoving) {
    ParalaxLayer* layer = Layer({Prefab("keeper", {0.5f, 0.4f, {0.5f, 0.5f}, [](ParalaxItem& i) { i.isCheckToDestroy = false; }})},
                                [](ParalaxLayer& l) { l.maxObjectGenerationCount = 1; });
    layer->Init();
    ParalaxItem* item = Live(layer).at(0);
    const float x = item->transform()->position().x;
    layer->SetSpeed(-2.0f);
    // 10 units, far beyond the view. The item is neither taken out nor stopped, so it has moved
    // the whole way.
    runner.Step(40);
    EXPECT_EQ(Live(layer).size(), 1u);
    EXPECT_NEAR(item->transform()->position().x, x - 10.0f, kEps);
    EXPECT_TRUE(item->gameObject()->activeSelf());
}

TEST_F(ParalaxScene, NothingMovesWhileTimeStands) {
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f})}, [](ParalaxLayer& l) { l.selfItemSpeed = -1.0f; });
    layer->Init();
    const float x = Live(layer)[0]->transform()->position().x;
    // A scale of 0 makes the frames pass without time, so even the items' own speed must move
    // nothing. It is set back to 1 for the last check.
    engine::Time::SetTimeScale(0.0f);
    runner.Step(5);
    EXPECT_FLOAT_EQ(Live(layer)[0]->transform()->position().x, x);
    EXPECT_FLOAT_EQ(layer->totalDistance, 0.0f);
    engine::Time::SetTimeScale(1.0f);
    runner.Step();
    EXPECT_NEAR(Live(layer)[0]->transform()->position().x, x - 0.125f, kEps) << "its own speed moves a layer without a speed";
}

TEST_F(ParalaxScene, StoppingGenerationDestroysTheItemsNotShownYet) {
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f})}, [](ParalaxLayer& l) { l.firstIemGenerationPosition = START::start; });
    layer->Init();
    const auto before = Live(layer);
    // A Ref turns false once its object is destroyed. The plain pointers in before do not, so only
    // the size of that list may be used after the stop.
    const engine::Ref<ParalaxItem> unseen = before.back();
    layer->SetIsActiveGeneration(false);
    // The unseen item leaves the live list at once; the object itself is gone after the next
    // frame.
    EXPECT_EQ(Live(layer).size(), before.size() - 1);
    runner.Step();
    EXPECT_FALSE(unseen) << "destroyed, not returned to the pool";
    layer->SetSpeed(-2.0f);
    runner.Step(30);
    // The destroyed item stays in the count, and after 7.5 units of movement no new one has been
    // added.
    EXPECT_EQ(layer->ObjectGenerationCount(), static_cast<int>(before.size()));
}

// Items without a measured size are all placed at the start line: each one is in view and asks for the
// next at once.
TEST_F(ParalaxScene, ItemsThatDoNotMoveOnStopTheGenerationWithAWarning) {
    // Written out instead of using Prefab, because this item must not get a size.
    auto prefab = std::make_shared<ObjectPoolPrefab>();
    prefab->name = "point";
    prefab->build = [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("point", parent);
        go->AddComponent<ParalaxItem>();
        return go;
    };
    ParalaxLayer* layer = Layer({prefab});
    testing_support::LogCapture log;
    layer->Init();
    EXPECT_EQ(log.CountContaining("items do not move on"), 1);
    // Without this bound Init would go on making items without end, as each new one lies in view
    // like the one before.
    EXPECT_EQ(Live(layer).size(), 256u);
}

TEST_F(ParalaxScene, RemovingAllItemsReturnsThemToThePool) {
    int removals = 0;
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f})}, [&](ParalaxLayer& l) {
        l.firstIemGenerationPosition = START::start;
        l.OnParalaxLayerGenerationLayerDestroy = [&](ParalaxLayer*) { ++removals; };
    });
    layer->Init();
    const auto items = Live(layer);
    layer->RemoveAllItems();
    EXPECT_TRUE(Live(layer).empty());
    // Removing by hand reports each item just as leaving the view does.
    EXPECT_EQ(removals, static_cast<int>(items.size()));
    for (ParalaxItem* item : items) EXPECT_FALSE(item->gameObject()->activeSelf());
    ASSERT_EQ(layer->list_ObjectArray.size(), 1u);
    // More items were live than the two made in advance, so none was waiting before and the list
    // now holds exactly these.
    EXPECT_EQ(layer->list_ObjectArray[0].size(), items.size());
}

TEST_F(ParalaxScene, InitAgainStartsOverFromThePool) {
    ParalaxLayer* layer = Layer({Prefab("item", {0.5f, 0.4f})}, [](ParalaxLayer& l) { l.firstIemGenerationPosition = START::start; });
    layer->Init();
    layer->SetSpeed(-2.0f);
    // 1.25 units, so some items have left and others have come in before the second Init.
    runner.Step(5);
    const int built = builds;
    const std::size_t live = Live(layer).size();
    layer->Init();
    EXPECT_EQ(layer->curSpeed, 0.0f);
    EXPECT_NEAR(Low(Live(layer)[0], true), -View().x / 2.0f, kEps);
    EXPECT_EQ(builds, built + 2) << "two more made in advance; the items in view come from the pool";
    // In both states nine items of 0.5 are needed to cover the view and keep one waiting outside
    // it.
    EXPECT_EQ(Live(layer).size(), live);
}

}  // namespace
