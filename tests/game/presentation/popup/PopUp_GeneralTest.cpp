/*
 * Takes a pop-up through showing, hiding and button taps, frame by frame, and checks the order of
 * its hooks, the panel's path, the veil and the sounds. A recording subclass writes each hook to a
 * log owned by the fixture, and the tests compare that log with the expected sequence. The fixture
 * builds camera, veil, panel and buttons and runs Init, so a test starts with a hidden pop-up. The
 * flag that a pop-up is showing and the kept camera values are static, so the fixture resets them
 * around each test.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"
#include "game/presentation/popup/PopUp_General.h"
#include "game/presentation/popup/PopUp_Manager.h"
#include "tests/game/presentation/AudioScene.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace game;
using TYPE = PopUp_Button::BUTTON_TYPE;

namespace {

using Log = std::vector<std::string>;

// Logs the number of its type, so the log shows which buttons were initialised and in what order.
class RecordingButton : public PopUp_Button {
public:
    Log* log = nullptr;
    void InitPopUpButton() override { log->push_back("InitPopUpButton " + std::to_string(static_cast<int>(buttonType))); }
};

// Writes every hook of the base to a log, and whether the pop-up was still active then.
class RecordingPopUp : public PopUp_General {
public:
    // Written through without a check, so it has to be set before the first hook runs; the fixture
    // does this in the AddComponent callback.
    Log* log = nullptr;

    void Write(const char* what) { log->push_back(std::string(what) + (gameObject()->activeSelf() ? "" : " (inactive)")); }
    void Init_Virtual() override { Write("Init_Virtual"); }
    void OnSound_Show() override { Write("OnSound_Show"); }
    void OnShowStart_Virtual() override { Write("OnShowStart_Virtual"); }
    void OnShowStart_Event() override { Write("OnShowStart_Event"); }
    void OnShowComplete_Virtual() override { Write("OnShowComplete_Virtual"); }
    void OnShowComplete_Event() override { Write("OnShowComplete_Event"); }
    void OnSound_Hide() override { Write("OnSound_Hide"); }
    void OnHideStart_Virtual() override { Write("OnHideStart_Virtual"); }
    void OnHideStart_Event() override { Write("OnHideStart_Event"); }
    void OnHideComplete_Virtual() override { Write("OnHideComplete_Virtual"); }
    void OnGameResume() override { Write("OnGameResume"); }
    void OnHideComplete_Event() override { Write("OnHideComplete_Event"); }
    // This hook and the next pass the call on to the base, so that a tap still has its real
    // effect; the other overrides replace the base's hook and just log.
    void OnButtonClose_Tap() override {
        Write("OnButtonClose_Tap");
        PopUp_General::OnButtonClose_Tap();
    }
    void OnButtons_Click_Virtual() override {
        Write("OnButtons_Click_Virtual");
        PopUp_General::OnButtons_Click_Virtual();
    }
};

// At 100 px per unit, 100 x 60 px make the 1 x 0.6 panel.
std::shared_ptr<engine::Sprite> Picture(int w, int h) {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(w, h), engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                  {0.5f, 0.5f}, 100.0f);
}

// A pop-up with a 1 x 0.6 panel and a button of each role the tests press, in a 2-unit-high view: the
// panel comes in from 2.3 (its bottom edge one view height above the middle) and leaves to -2.3 (its top
// edge one view height below).
class PopUpTest : public AudioScene {
protected:
    void SetUp() override {
        AudioScene::SetUp();
        // The slide's end points depend on the view height, so a camera size kept from an earlier
        // test would move them.
        UsefulFeatures::ResetKeptValues();
        PopUp_General::isPopUpShow = false;
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });

        engine::GameObject* root = engine::GameObject::Create("popup");
        engine::GameObject* veil = engine::GameObject::Create("veil", root->transform());
        auto* veilSprite = veil->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& sr) { sr.SetSprite(Picture(8, 8)); });
        engine::GameObject* panel = engine::GameObject::Create("panel", root->transform());
        // Deliberately off centre in x and at a depth of its own: showing must bring x to 0 and
        // leave z at 3.
        panel->transform()->SetPosition({0.4f, 0.0f, 3.0f});
        auto* panelSprite = panel->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& sr) { sr.SetSprite(Picture(100, 60)); });
        auto* size = panel->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) { o.list_spritesRender.emplace_back(panelSprite); });
        popup = root->AddComponent<RecordingPopUp>([&](RecordingPopUp& p) {
            p.log = &log;
            p.script_objectSizeGetter = size;
            p.fadeSpriteRenderer = veilSprite;
            p.popupContainerTransform = panel->transform();
        });
        // The order matters to the log: Init goes through this list and the types count up from 0.
        for (TYPE type : {TYPE::close, TYPE::menu, TYPE::resume, TYPE::next}) {
            engine::GameObject* go = engine::GameObject::Create("button", panel->transform());
            auto* button = go->AddComponent<RecordingButton>([&](RecordingButton& b) {
                b.log = &log;
                b.buttonType = type;
            });
            popup->list_PopUpButtons.emplace_back(button);
        }
        Step();
        // Leaves the Init lines in the log, so a test that compares the log later has to take it
        // once first.
        popup->Init();
    }
    // The scene goes first and the static values are reset last, so nothing done while it is torn
    // down can leave them set.
    void TearDown() override {
        AudioScene::TearDown();
        UsefulFeatures::ResetKeptValues();
        PopUp_General::isPopUpShow = false;
    }

    PopUp_Button* ButtonOf(TYPE type) const {
        for (const auto& b : popup->list_PopUpButtons)
            if (b->buttonType == type) return b.get();
        // Callers use the result at once, so ask just for the four types created in SetUp.
        return nullptr;
    }
    float PanelY() const { return popup->popupContainerTransform->position().y; }
    float VeilAlpha() const { return popup->fadeSpriteRenderer->color().a; }
    bool Active() const { return popup->gameObject()->activeSelf(); }
    // Steps until the log's last line is `line`, tracking the panel's lowest and highest point on the way.
    int StepUntilLogged(const std::string& line, float* lowest = nullptr, float* highest = nullptr) {
        // Gives up after 200 frames, over 3 seconds, so a missing hook fails the test instead of
        // hanging it. The caller's starting values for lowest and highest count as well.
        for (int frames = 1; frames <= 200; ++frames) {
            Step();
            if (lowest != nullptr) *lowest = std::min(*lowest, PanelY());
            if (highest != nullptr) *highest = std::max(*highest, PanelY());
            // Looks at the last line alone, so wait for a hook that is the final one written in
            // its frame.
            if (!log.empty() && log.back() == line) return frames;
        }
        return -1;
    }
    // Hands over the lines and leaves the log empty, so the next comparison sees just what
    // follows.
    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
    RecordingPopUp* popup = nullptr;
};

TEST_F(PopUpTest, InitLeavesItHiddenBelowTheScreenWithItsButtonsWired) {
    // The pop-up's own hook comes before those of its buttons.
    EXPECT_EQ(TakeLog(), (Log{"Init_Virtual", "InitPopUpButton 0", "InitPopUpButton 1", "InitPopUpButton 2", "InitPopUpButton 3"}));
    EXPECT_FALSE(Active());
    EXPECT_FALSE(PopUp_General::isPopUpShow);
    EXPECT_FLOAT_EQ(VeilAlpha(), 0.0f);
    EXPECT_NEAR(PanelY(), -2.3f, 1e-4f) << "its top edge one view height below the middle";
    // Init must give each button a handler, through which its tap reaches the pop-up.
    for (const auto& b : popup->list_PopUpButtons) EXPECT_TRUE(static_cast<bool>(b->OnButtonsGeneral_Click));
}

TEST_F(PopUpTest, DropsInWithAnOvershootAndFallsOutAfterPullingUp) {
    TakeLog();
    popup->Show();
    EXPECT_TRUE(Active());
    EXPECT_TRUE(PopUp_General::isPopUpShow);
    // Checked before any frame has run: Show itself moves the panel from below to above. Above 1.3
    // its lower edge, 0.3 further down, is still out of view.
    EXPECT_GT(PanelY(), 1.3f) << "from above the screen, whose top is at 1";
    float lowest = PanelY();
    // At 60 frames a second 0.8 s is 48 frames; one frame either way is allowed for rounding.
    const int inFrames = StepUntilLogged("OnShowComplete_Event", &lowest);
    EXPECT_NEAR(inFrames, 48, 1) << "0.8 s";
    // It comes from above, so an overshoot shows as a height below the rest height of 0.
    EXPECT_LT(lowest, -0.05f) << "past its rest height on the way in";
    EXPECT_EQ(popup->popupContainerTransform->position(), (engine::Vector3{0.0f, 0.0f, 3.0f})) << "at rest, x at the middle";
    EXPECT_NEAR(VeilAlpha(), 0.8f, 1e-5f);
    EXPECT_EQ(TakeLog(), (Log{"OnSound_Show", "OnShowStart_Virtual", "OnShowStart_Event", "OnShowComplete_Virtual", "OnShowComplete_Event"}));

    // Calls the end of a tap directly, without input or a button animation.
    ButtonOf(TYPE::close)->OnClick_Complete();
    EXPECT_EQ(popup->buttonTap.get(), ButtonOf(TYPE::close));
    float highest = PanelY();
    // The suffix is part of the line waited for: this hook runs once the object has been switched
    // off.
    StepUntilLogged("OnHideComplete_Event (inactive)", nullptr, &highest);
    EXPECT_GT(highest, 0.05f) << "up before it falls";
    EXPECT_NEAR(PanelY(), -2.3f, 1e-4f);
    EXPECT_FLOAT_EQ(VeilAlpha(), 0.0f);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(PopUp_General::isPopUpShow);
    // The object is switched off between OnHideComplete_Virtual and OnGameResume, so an override
    // that needs an active pop-up belongs in the former.
    EXPECT_EQ(TakeLog(), (Log{"OnButtonClose_Tap", "OnSound_Hide", "OnHideStart_Virtual", "OnHideStart_Event", "OnHideComplete_Virtual",
                              "OnGameResume (inactive)", "OnHideComplete_Event (inactive)"}));
}

TEST_F(PopUpTest, SoundsFadeOutWhileItIsUpAndBackInUnlessLeftForTheMenuOrTheGame) {
    struct Case {
        TYPE type;
        float volumeAfter;
        const char* handler;
    };
    // Closing and going on bring the sounds back, while menu and resume leave them silent. Close
    // also has a handler of its own; the other three share one.
    const Case cases[] = {{TYPE::close, 1.0f, "OnButtonClose_Tap"},
                          {TYPE::menu, 0.0f, "OnButtons_Click_Virtual"},
                          {TYPE::resume, 0.0f, "OnButtons_Click_Virtual"},
                          {TYPE::next, 1.0f, "OnButtons_Click_Virtual"}};
    PlaySoundClass* engine = AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    ASSERT_NE(engine, nullptr);
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.type));
        // The menu and resume cases end in silence, so each round starts by restoring full volume
        // with a fade of no length.
        AC()->FadeAll(FADE_TYPE::fadeIn, 0.0f);
        Step();
        ASSERT_FLOAT_EQ(engine->AudioSource()->volume(), 1.0f) << name;
        popup->Show();
        // Half of the 0.8 s fade, where the volume is near 0.5; the wide limits leave the exact
        // curve open.
        StepSeconds(0.4);
        EXPECT_GT(engine->AudioSource()->volume(), 0.2f) << name << ": fading over 0.8 s";
        EXPECT_LT(engine->AudioSource()->volume(), 0.8f) << name;
        // 0.85 s in all, just past the end of the fade.
        StepSeconds(0.45);
        EXPECT_FLOAT_EQ(engine->AudioSource()->volume(), 0.0f) << name;
        EXPECT_TRUE(engine->AudioSource()->isPlaying()) << name << ": silent, not stopped";

        // Drops the lines from showing, so the first line left is the handler this tap reached.
        TakeLog();
        ButtonOf(c.type)->OnClick_Complete();
        EXPECT_EQ(log.front(), c.handler) << name;
        // Long enough for both the slide out and a fade back in to finish, so a volume of 0 means
        // that no fade in was started.
        StepSeconds(0.85);
        EXPECT_FLOAT_EQ(engine->AudioSource()->volume(), c.volumeAfter) << name;
        EXPECT_FALSE(Active()) << name;
    }
}

TEST_F(PopUpTest, ShowWhileItSlidesOutBringsItBackToStay) {
    popup->Show();
    // The slide in takes 0.8 s, so the pop-up is at rest when Hide is called.
    StepSeconds(1.0);
    popup->Hide();
    // Short enough that the slide out is still under way when Show is called again.
    StepSeconds(0.3);
    TakeLog();
    popup->Show();
    // Longer than the new slide in and than what was left of the old slide out, so a completion
    // left over from the latter would have reached the log by now.
    StepSeconds(1.5);
    EXPECT_TRUE(Active());
    EXPECT_TRUE(PopUp_General::isPopUpShow);
    EXPECT_NEAR(PanelY(), 0.0f, 1e-4f);
    const Log after = TakeLog();
    EXPECT_EQ(std::count(after.begin(), after.end(), "OnHideComplete_Virtual"), 0) << "the slide out was replaced";
    EXPECT_EQ(after.back(), "OnShowComplete_Event");
}

}  // namespace
