/*
 * Checks how a ParalaxController passes speeds, manual moves and removals on to its layers, and
 * how layers under one controller keep their items from overlapping. The first fixture builds a
 * controller around a list of layers; Init has to run before the controller is used. The second
 * adds a road of houses and a layer of cars with box colliders, and calls GenerateItem by hand to
 * see whether a car is accepted, given up or its template removed.
 */
#include "tests/game/presentation/ParalaxScene.h"

#include "tests/support/LogCapture.h"

using namespace game;

namespace {

class ParalaxControllerTest : public ParalaxScene {
protected:
    ParalaxController* Controller(std::vector<ParalaxLayer*> layers) {
        // The list is filled in the setup callback, so it is complete before a test calls Init. An
        // empty list is allowed, and the instance test uses it.
        return engine::GameObject::Create("controller")->AddComponent<ParalaxController>([&](ParalaxController& c) {
            for (ParalaxLayer* layer : layers) c.list_ParalaxLayer.emplace_back(layer);
        });
    }
};

TEST_F(ParalaxControllerTest, TheSpeedChangesOverTimeAndReachesEveryLayerByItsShare) {
    ParalaxLayer* clouds = Layer({Prefab("cloud", {0.5f, 0.4f})}, [](ParalaxLayer& l) { l.speedKoef = 0.25f; });
    ParalaxLayer* road = Layer({Prefab("house", {0.5f, 0.4f})});
    ParalaxController* controller = Controller({clouds, road});
    int updates = 0;
    controller->OnParalaxControllerSpeedUpdate = [&] { ++updates; };
    controller->Init();
    EXPECT_EQ(ParalaxController::instance, controller);
    runner.Step(2);
    EXPECT_EQ(updates, 0) << "not called while the speed is 0";

    // The change takes 0.5 s, or 4 frames, so after 2 frames the speed is halfway, at -1. The
    // clouds get a quarter of it, the road all of it.
    controller->SetSpeed(-2.0f, 0.5f, engine::EaseType::linear);
    runner.Step(2);
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), -1.0f);
    EXPECT_FLOAT_EQ(road->GetCurSpeed(), -1.0f);
    EXPECT_FLOAT_EQ(clouds->GetCurSpeed(), -0.25f);
    runner.Step(4);
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), -2.0f);
    EXPECT_FLOAT_EQ(clouds->GetCurSpeed(), -0.5f);
    // Six frames have run, but the first still counted as speed 0, which leaves 5 calls. The stop
    // below shows the same lag: one more frame counts with the old speed, then the calls end at 6.
    EXPECT_EQ(updates, 5) << "every frame from the first change on";

    controller->SetSpeed(0.0f, 0.0f, engine::EaseType::linear);
    runner.Step(3);
    EXPECT_FLOAT_EQ(road->GetCurSpeed(), 0.0f);
    EXPECT_EQ(updates, 6);
}

TEST_F(ParalaxControllerTest, TheUniversalSpeedGivesEachLayerTheSignOfItsDirection) {
    ParalaxLayer* forward = Layer({Prefab("a", {0.5f, 0.4f})});
    ParalaxLayer* reverse = Layer({Prefab("b", {0.5f, 0.4f})}, [](ParalaxLayer& l) { l.itemMoveDirection = ParalaxLayer::ITEM_MOVE_DIRECTION_MODE::reverse; });
    ParalaxController* controller = Controller({forward, reverse});
    controller->Init();
    // One positive value serves both layers: forward items move towards the low side and get -1.5,
    // reverse ones get +1.5.
    controller->OnSetSpeedUniversalUpdate(1.5f);
    EXPECT_FLOAT_EQ(forward->GetCurSpeed(), -1.5f);
    EXPECT_FLOAT_EQ(reverse->GetCurSpeed(), 1.5f);
}

TEST_F(ParalaxControllerTest, ManualMovesAndRemovalReachEveryLayer) {
    ParalaxLayer* a = Layer({Prefab("a", {0.5f, 0.4f})}, [](ParalaxLayer& l) { l.speedKoef = 0.5f; });
    ParalaxLayer* b = Layer({Prefab("b", {0.5f, 0.4f})});
    ParalaxController* controller = Controller({a, b});
    controller->Init();
    const float ax = Live(a)[0]->transform()->position().x, bx = Live(b)[0]->transform()->position().x;
    // Moves the items at once, without a frame or a speed. The share applies here too: -0.2 * 0.5
    // moves the items of a by -0.1.
    controller->OnManualUpdate(-0.2f);
    EXPECT_NEAR(Live(a)[0]->transform()->position().x, ax - 0.1f, 1e-5f);
    EXPECT_NEAR(Live(b)[0]->transform()->position().x, bx - 0.2f, 1e-5f);
    controller->RemoveAllItems();
    EXPECT_TRUE(Live(a).empty());
    EXPECT_TRUE(Live(b).empty());
}

TEST_F(ParalaxControllerTest, TheLastInitialisedControllerIsTheInstanceUntilItGoes) {
    ParalaxController* first = Controller({});
    ParalaxController* second = Controller({});
    second->Init();
    first->Init();
    EXPECT_EQ(ParalaxController::instance, first);
    engine::Object::Destroy(first->gameObject());
    // The frame lets the destruction take effect. The instance then becomes null and does not fall
    // back to the second controller, which still exists.
    runner.Step();
    EXPECT_EQ(ParalaxController::instance, nullptr);
}

// Two layers at one height: a road whose one-unit houses fill the view from its left edge, so that the
// newest begins 0.44 units right of the view, and a time layer whose half-unit cars start at the
// right edge of the view, where they overlap that house. Both carry colliders of their boxes; only the
// cars are checked (touching houses would count as overlapping).
class ParalaxIntersectTest : public ParalaxControllerTest {
protected:
    static std::function<void(ParalaxItem&)> WithCollider(engine::Vector2 size, bool check) {
        // Captures by value, because the returned function runs after this call has ended. The
        // points go round a box centred on the item's position, which fits the centre pivots used
        // with it.
        return [size, check](ParalaxItem& item) {
            item.isCheckToIntersect = check;
            item.intersectCollider = item.gameObject()->AddComponent<engine::PolygonCollider2D>([&](engine::PolygonCollider2D& p) {
                p.SetPoints({{-size.x / 2, -size.y / 2}, {size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}, {-size.x / 2, size.y / 2}});
            });
        };
    }
    ParalaxLayer* road = Layer({Prefab("house", {1.0f, 0.4f, {0.5f, 0.5f}, WithCollider({1.0f, 0.4f}, false)})},
                               [](ParalaxLayer& l) { l.firstIemGenerationPosition = ParalaxLayer::ITEM_START_POSITION::start; });
    ParalaxLayer* Cars(std::vector<std::shared_ptr<const ObjectPoolPrefab>> prefabs, ParalaxLayer::WATCHDOG_INTERSECT_ACTION action) {
        return Layer(std::move(prefabs), [action](ParalaxLayer& l) {
            l.itemGenerationMode = ParalaxLayer::ITEM_GENERATION_MODE::time;
            // A wait of 100 s keeps the timer from making cars, so the tests decide when one is
            // tried.
            l.itemsGenerayionTime = {100.0f, 100.0f};
            l.watchdowIntersectAction = action;
        });
    }
    std::shared_ptr<const ObjectPoolPrefab> Car(const std::string& name) { return Prefab(name, {0.5f, 0.4f, {0.5f, 0.5f}, WithCollider({0.5f, 0.4f}, true)}); }
    static std::size_t Free(const ParalaxLayer* layer) {
        std::size_t free = 0;
        // There is one list of waiting items per template, so the sum covers the whole pool of the
        // layer.
        for (const auto& list : layer->list_ObjectArray) free += list.size();
        return free;
    }
};

TEST_F(ParalaxIntersectTest, AnItemThatKeepsOverlappingIsGivenUpAfterTheWatchdogCount) {
    ParalaxLayer* cars = Cars({Car("car")}, ParalaxLayer::WATCHDOG_INTERSECT_ACTION::none);
    Controller({road, cars})->Init();
    ASSERT_GT(Low(Live(road).back(), true), View().x / 2.0f);
    // Together with the line above this makes sure of the overlap: a car placed at the edge spans
    // 1.78 to 2.28, while the newest house begins at about 2.22.
    ASSERT_LT(Low(Live(road).back(), true), View().x / 2.0f + 0.5f);
    testing_support::LogCapture log;
    cars->GenerateItem();
    EXPECT_EQ(log.CountContaining("wachdog Error"), 1);
    EXPECT_TRUE(Live(cars).empty());
    EXPECT_EQ(Free(cars), 2u) << "the held item went back to the pool";
    // An item given up does not count as generated, so it uses up nothing of a generation limit.
    EXPECT_EQ(cars->ObjectGenerationCount(), 0);
}

TEST_F(ParalaxIntersectTest, RemovingTemplatesEndsTheTriesWhenNoneIsLeft) {
    ParalaxLayer* cars = Cars({Car("red"), Car("blue")}, ParalaxLayer::WATCHDOG_INTERSECT_ACTION::remove_prefab);
    Controller({road, cars})->Init();
    testing_support::LogCapture log;
    cars->GenerateItem();
    EXPECT_EQ(log.CountContaining("wachdog Error"), 0) << "two tries, one per template, then no template is left";
    EXPECT_TRUE(Live(cars).empty());
    // Two items are made in advance for each template. Removing a template from the choice leaves
    // its waiting items in the pool.
    EXPECT_EQ(Free(cars), 4u);
}

TEST_F(ParalaxIntersectTest, AnItemClearOfTheOthersIsAccepted) {
    ParalaxLayer* cars = Cars({Car("car")}, ParalaxLayer::WATCHDOG_INTERSECT_ACTION::none);
    // The boxes are 0.4 high, so raising the cars by 0.5 leaves 0.1 between them and the houses.
    // Their ranges along x still overlap.
    cars->transform()->SetPosition({0.0f, 0.5f, 0.0f});  // above the houses
    Controller({road, cars})->Init();
    cars->GenerateItem();
    ASSERT_EQ(Live(cars).size(), 1u);
    EXPECT_NEAR(Low(Live(cars)[0], true), View().x / 2.0f, 1e-4f);
}

}  // namespace
