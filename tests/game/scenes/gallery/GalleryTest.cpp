/*
 * Runs the real game scene headless, opened at the gallery or at the menu, and checks what a
 * player would see: panels inside the view, buttons answering touches, parallax items being reused
 * and the way from the menu into the gallery. Start must run first in a test, because it loads the
 * scene and, for the gallery, waits until the panels are shown and the cover is gone. Taps go
 * through TapUntil, which turns a world point into a screen point and steps frames until a
 * condition holds. The game keeps state in statics, so both Start and TearDown reset it.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/ParalaxItem.h"
#include "game/presentation/ParalaxLayer.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/scenes/gallery/Gallery_General.h"
#include "game/scenes/gamescene/GameScene.h"
#include "game/shell/CameraFadeController.h"
#include "game/shell/LevelPrefabController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

using namespace game;
using STATE = ObjectAnimation::OBJECT_STATE;

namespace {

// Limit for each wait, so a condition that stays false ends as a failed check and not as an
// endless loop. At 60 frames per second it is about 6.7 seconds.
constexpr int kMaxFrames = 400;

// The real game scene started at the gallery, run headless on a screen of the given width and 720 high.
class GalleryTest : public ::testing::Test {
protected:
    // An ASSERT in here returns from Start alone and not from the test, which is why the gallery
    // tests look at HasFatalFailure() right after it. Preferences, data path and font are set
    // before the scene is loaded.
    void Start(int width, const std::string& level = "Gallery") {
        engine::PlayerPrefs::Open(m_dir.File("prefs.sqlite"));
        engine::Application::SetDataPath(CARWASH_ASSET_DIR);
        engine::Font::SetDefaultPath(std::string(CARWASH_ASSET_DIR) + "/Fonts/DejaVuSans-Bold.ttf");
        // These statics outlive a scene, so values from an earlier test or an earlier width would
        // otherwise leak into this run.
        UsefulFeatures::ResetKeptValues();
        LevelPrefabController::prevLevelType = LEVEL_TYPE::None;
        ASSERT_TRUE(GameScene::SetStartLevel(level));
        GameScene::Register();
        runner = std::make_unique<engine::HeadlessRunner>(width, 720);
        engine::SceneManager::LoadScene(GameScene::kBuildIndex);
        // Another level has no Gallery_General, so the wait below would run into its limit; such a
        // test does its own waiting.
        if (level != "Gallery") return;
        ASSERT_TRUE(runner->StepUntil([this] { return Gallery() != nullptr && AllPanels(STATE::show) && !Fading(); }, kMaxFrames))
            << "the gallery did not come in with its panels shown";
    }
    // The first test also calls this by hand after each width, so it runs twice after the last one
    // and must bear that; resetting an empty runner does nothing. Setting the start level back to
    // the menu keeps later tests from opening the gallery.
    void TearDown() override {
        runner.reset();
        engine::EngineContext::Reset();
        GameScene::SetStartLevel("Menu");
        UsefulFeatures::ResetKeptValues();
    }

    // Null while there is no level and also while the current level is of another class, so it
    // doubles as the test for having arrived in the gallery.
    static Gallery_General* Gallery() { return dynamic_cast<Gallery_General*>(GameMainClass::instance); }
    // Fading, or the cover still up before the first fade.
    static bool Fading() {
        // A controller that does not exist yet counts as fading, so a wait cannot end before the
        // scene has built it.
        const CameraFadeController* fade = CameraFadeController::instance;
        return fade == nullptr || fade->IsFadeInProgress() || fade->selfSprite->enabled();
    }
    static bool AllPanels(STATE state) {
        // The size is checked first because an empty or half-filled list would pass the loop
        // without proving anything.
        Gallery_General* g = Gallery();
        if (g == nullptr || g->list_Panels.size() != 9) return false;
        for (const auto& p : g->list_Panels)
            if (p->ObjectState() != state) return false;
        return true;
    }
    // A finger down and up on the world point, then frames until `done` or the limit.
    bool TapUntil(engine::Vector3 world, const std::function<bool()>& done) {
        // The point is worked out once, with the camera and the target as they are now; a target
        // that moves afterwards may be missed. Pass a `done` that is false before the tap, or a
        // true result says nothing about the touch.
        const engine::Vector2 screen = engine::Camera::main()->WorldToScreenPoint(world).xy();
        runner->script().Tap(runner->frame() + 1, 0, screen);
        return runner->StepUntil(done, kMaxFrames);
    }
    engine::Vector3 ButtonAt(std::size_t i) const { return Gallery()->list_Buttons.at(i)->transform()->position(); }

    testing_support::TempDir m_dir{"gallery"};
    std::unique_ptr<engine::HeadlessRunner> runner;
};

// On each offered shape the pieces stand inside the screen and move, and nothing is logged as wrong.
TEST_F(GalleryTest, EveryPieceIsOnScreenAndWorksOnTheNarrowestToTheWidestShape) {
    // At 720 high these are the shapes 4:3, 16:9 and 20:9.
    for (const int width : {960, 1280, 1600}) {
        SCOPED_TRACE("width " + std::to_string(width));
        testing_support::LogCapture log;
        Start(width);
        if (HasFatalFailure()) return;
        Gallery_General* g = Gallery();
        // The full size of the view in world units, centred on the origin: a view 10 wide reaches
        // from -5 to 5, hence the halves below.
        const engine::Vector2 view = UsefulFeatures::CameraSize();
        for (const auto& panel : g->list_Panels) {
            const engine::Bounds b = panel->gameObject()->GetComponent<engine::SpriteRenderer>()->bounds();
            EXPECT_GE(b.min().x, -view.x / 2.0f);
            EXPECT_LE(b.max().x, view.x / 2.0f);
            EXPECT_GE(b.min().y, -view.y / 2.0f);
            EXPECT_LE(b.max().y, view.y / 2.0f);
        }

        // Holds distinct sprite addresses, so a frame shown for several steps counts once.
        std::set<const engine::Sprite*> frames;
        const float angleBefore = g->shake->_transform->localRotationZ();
        for (int i = 0; i < 30; ++i) {
            runner->Step();
            frames.insert(g->sunAnimator->selfSprite->sprite().get());
        }
        EXPECT_GE(frames.size(), 5u) << "the bounce shows most of its seven frames in half a second";
        EXPECT_NE(g->shake->_transform->localRotationZ(), angleBefore);
        // Either sign is enough, since the scale can pass through 1 while the animation plays.
        EXPECT_TRUE(g->jelly->IsPlay() || g->jelly->transform()->localScale().x != 1.0f);
        EXPECT_GT(g->fountain->particleCount(), 10);
        EXPECT_TRUE(g->fountain->isPlaying());

        const std::string shot = m_dir.File("gallery_" + std::to_string(width) + ".png");
        ASSERT_TRUE(runner->Screenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
        // front() is evaluated only when the check fails, and then the list has an entry.
        EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
        // Clears the scene and the statics so that the next width starts afresh.
        TearDown();
    }
}

// The buttons answer real touches: the touch-down counter counts, the panels leave and come back, the
// pop-up opens and its close button closes it.
TEST_F(GalleryTest, ButtonsDoTheirVisibleThingOnRealTaps) {
    Start(1280);
    if (HasFatalFailure()) return;
    Gallery_General* g = Gallery();
    ASSERT_EQ(g->list_Buttons.size(), 5u);
    EXPECT_EQ(g->list_Buttons[1]->clickType, CLICK_TYPE::down);
    EXPECT_EQ(g->list_Buttons[3]->clickType, CLICK_TYPE::up);

    EXPECT_TRUE(TapUntil(ButtonAt(1), [g] { return g->counter == 1; }));
    // The wait above ends on the very frame the count changes, so these extra frames would show a
    // second count from the same touch, for example when the finger lifts.
    runner->Step(40);
    EXPECT_EQ(g->counter, 1) << "one tap, one count";
    EXPECT_TRUE(TapUntil(ButtonAt(1), [g] { return g->counter == 2; }));

    EXPECT_TRUE(TapUntil(ButtonAt(3), [] { return AllPanels(STATE::hide); })) << "the panels went out";
    const engine::Vector2 view = UsefulFeatures::CameraSize();
    for (std::size_t i = 0; i + 1 < g->list_Panels.size(); ++i) {  // the last, Center, shrinks in place
        const engine::Bounds b = g->list_Panels[i]->gameObject()->GetComponent<engine::SpriteRenderer>()->bounds();
        // Being wholly past one edge is enough, and touching it counts: in a view 10 wide, a panel
        // whose right side is at -5 is off.
        const bool off = b.max().x <= -view.x / 2.0f || b.min().x >= view.x / 2.0f || b.max().y <= -view.y / 2.0f || b.min().y >= view.y / 2.0f;
        EXPECT_TRUE(off) << "panel " << i << " is still on the screen";
    }
    EXPECT_FLOAT_EQ(g->list_Panels.back()->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(TapUntil(ButtonAt(3), [] { return AllPanels(STATE::show); })) << "and came back";

    ASSERT_FALSE(g->popup->gameObject()->activeSelf());
    EXPECT_TRUE(TapUntil(ButtonAt(4), [g] { return g->popup->gameObject()->activeSelf() && PopUp_General::isPopUpShow; }));
    // The pop-up is active before it has arrived, so its resting place is checked, and the close
    // button's position read, only after this second.
    runner->Step(60);  // the slide in
    EXPECT_NEAR(g->popup->popupContainerTransform->position().y, 0.0f, 1e-4f);
    EXPECT_TRUE(TapUntil(g->popupClose->transform()->position(), [g] { return !g->popup->gameObject()->activeSelf(); }))
        << "the close button took the pop-up away";
    EXPECT_FALSE(PopUp_General::isPopUpShow);
}

// The parallax layers move, and the items that leave the view come back from the pool, not made anew.
TEST_F(GalleryTest, ParallaxItemsMoveAndAreRecycled) {
    Start(1280);
    if (HasFatalFailure()) return;
    Gallery_General* g = Gallery();
    ASSERT_EQ(g->paralax->list_ParalaxLayer.size(), 2u);
    for (const auto& layer : g->paralax->list_ParalaxLayer) {
        ASSERT_FALSE(layer->List_ParalaxItem().empty());
        // The item itself is held, since the front of the list may change while stepping. The span
        // is short because an item put back on the right would make x grow.
        ParalaxItem* first = layer->List_ParalaxItem().front().get();
        const float x = first->transform()->position().x;
        runner->Step(10);
        EXPECT_LT(first->transform()->position().x, x) << "items move to the left";
    }
    // A reused item has the same address and adds nothing here, while each placement raises the
    // generation count. With 12 distinct items, at least 17 placements are needed to pass.
    std::set<const ParalaxItem*> seen;
    for (int i = 0; i < 1800; ++i) {  // half a minute
        runner->Step();
        for (const auto& layer : g->paralax->list_ParalaxLayer)
            for (const auto& item : layer->List_ParalaxItem()) seen.insert(item.get());
    }
    int generated = 0;
    for (const auto& layer : g->paralax->list_ParalaxLayer) generated += layer->ObjectGenerationCount();
    EXPECT_GT(generated, static_cast<int>(seen.size()) + 4) << "items were placed more often than there are items";
}

// The menu's round button at the bottom right leads to the gallery; the tap does not also go on to the
// menu's next level.
TEST_F(GalleryTest, TheMenuButtonLeadsToTheGallery) {
    Start(1280, "Menu");
    // For this level Start returns straight after asking for the scene, so the test waits for the
    // menu itself.
    ASSERT_TRUE(runner->StepUntil([] { return GameMainClass::instance != nullptr && !Fading(); }, kMaxFrames));
    ASSERT_EQ(GameMainClass::instance->curentLevel, LEVEL_TYPE::Menu);
    engine::Transform* link = GameMainClass::instance->transform()->Find("Gallery");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(TapUntil(link->position(), [] { return Gallery() != nullptr; }));
    // Had the tap gone on to a further level, that level and not the menu would stand here as the
    // previous one.
    EXPECT_EQ(LevelPrefabController::prevLevelType, LEVEL_TYPE::Menu);
}

}  // namespace
