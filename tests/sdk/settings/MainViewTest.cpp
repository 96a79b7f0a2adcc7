#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/ads/common/TavikAdsSettings.h"
#include "sdk/ads/entry/SdkServices.h"
#include "sdk/settings/ButtonAudio.h"
#include "sdk/settings/SlicedPanel.h"
#include "sdk/settings/TavikSetting.h"
#include "tests/sdk/settings/PanelRig.h"
#include "tests/sdk/support/MainStandIn.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

using namespace tavik::setting;
using engine::PlayerPrefs;

namespace {

// The SDK core as far as the panel reaches it: it notes the more-games requests.
class MoreGamesMain : public testing_support::MainStandIn {
public:
    static MoreGamesMain* Make() {
        mc_this = std::make_unique<MoreGamesMain>();
        return static_cast<MoreGamesMain*>(mc_this.get());
    }
    void MoreGames(const std::string& developer) override { requests.push_back(developer); }
    std::vector<std::string> requests;
};

class MainViewTest : public testing_support::PanelRig {
protected:
    void TearDown() override {
        tavik::ads::sdk::SdkServices::Destroy();
        PanelRig::TearDown();
    }
    // The SDK's settings with the maker's site and name, as the SDK is created with them.
    static void SdkWithSite(const std::string& site) {
        tavik::ads::sdk::TavikAdsSettings settings;
        settings.m_urlYourSite = site;
        settings.m_developerName = "Maker Games";
        tavik::ads::sdk::TavikAdsSettings::Create(std::move(settings));
    }
    // Every link the panel opens, instead of a browser.
    std::vector<std::string>& RecordLinks() {
        engine::Application::SetUrlOpener([this](const std::string& url) { links.push_back(url); });
        return links;
    }
    static ButtonAudio* Switch(EButtonType type) { return MainButton(type)->GetComponent<ButtonAudio>(); }

    std::vector<std::string> links;
};

// First start: both switches are written as on and show green with the knob to the right. Switching music
// off animates for about 0.11 s and stores 0 only at the end; the switch then shows off, also after the
// panel is opened again.
TEST_F(MainViewTest, SwitchesStartOnAndStoreANewValueOnlyWhenTheirAnimationEnds) {
    OpenToMain();
    EXPECT_EQ(PlayerPrefs::GetInt("mk_musicTavikSetting", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mk_soundTavikSetting", -1), 1);
    for (EButtonType type : {EButtonType::Music, EButtonType::Sound}) {
        EXPECT_FLOAT_EQ(Switch(type)->mh_transPoint->localPosition().x, 0.05f);
        EXPECT_EQ(SlicedPanel::GetColor(Switch(type)->mh_sprBg.get()), TavikSetting::GetColor(true));
    }

    Tap(EButtonType::Music);
    const float tappedAt = engine::Time::time();
    ASSERT_TRUE(runner->StepUntil([] { return PlayerPrefs::GetInt(TavikSetting::mk_music, -1) == 0; }, 30));
    const float took = engine::Time::time() - tappedAt;
    EXPECT_GT(took, 0.09f) << "stored before the switch had moved";
    EXPECT_LT(took, 0.14f);
    EXPECT_FLOAT_EQ(Switch(EButtonType::Music)->mh_transPoint->localPosition().x, -0.05f);
    EXPECT_EQ(SlicedPanel::GetColor(Switch(EButtonType::Music)->mh_sprBg.get()), TavikSetting::GetColor(false));
    EXPECT_TRUE(TavikSetting::GetSound()) << "the other switch is untouched";

    OpenToMain();
    EXPECT_FLOAT_EQ(Switch(EButtonType::Music)->mh_transPoint->localPosition().x, -0.05f);
    EXPECT_EQ(SlicedPanel::GetColor(Switch(EButtonType::Music)->mh_sprBg.get()), TavikSetting::GetColor(false));
}

TEST_F(MainViewTest, SecondPressOnASwitchDuringItsAnimationIsLost) {
    OpenToMain();
    Tap(EButtonType::Sound);
    runner->Step(2);
    Tap(EButtonType::Sound);
    Settle();
    EXPECT_FALSE(TavikSetting::GetSound()) << "one press, so off; two would have turned it back on";
    EXPECT_FLOAT_EQ(Switch(EButtonType::Sound)->mh_transPoint->localPosition().x, -0.05f);
}

// While the gate, the language list or the policy is up, a touch where a main-view button lies does
// nothing to it.
TEST_F(MainViewTest, MainViewButtonsIgnoreTouchesWhileAnOverlayIsUp) {
    OpenToGate();
    Tap(EButtonType::Music);
    Settle();
    EXPECT_TRUE(TavikSetting::GetMusic()) << "under the gate";

    for (EButtonType overlay : {EButtonType::Language, EButtonType::Privacy}) {
        OpenToMain();
        Tap(overlay);
        Settle(2 * kSettle);
        ASSERT_FALSE(Main()->IsActive());
        Tap(EButtonType::Music);
        Settle();
        EXPECT_TRUE(TavikSetting::GetMusic()) << "under " << EButtonTypeName(overlay);
    }
}

// More games goes to the SDK in the frame of the touch, with no press animation.
TEST_F(MainViewTest, MoreGamesReachesTheSdkAtOnce) {
    SdkWithSite("https://127.0.0.1/maker");
    MoreGamesMain* sdk = MoreGamesMain::Make();
    OpenToMain();
    const engine::GameObject* button = MainButton(EButtonType::MoreGame);
    Tap(button);
    EXPECT_EQ(sdk->requests, std::vector<std::string>{"Maker Games"});
    runner->Step(3);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f) << "no press animation";
}

TEST_F(MainViewTest, MoreGamesWithoutARunningSdkOnlySaysSo) {
    OpenToMain();
    testing_support::LogCapture log;
    Tap(EButtonType::MoreGame);
    Settle();
    EXPECT_EQ(log.CountContaining("the SDK is not running"), 1);
}

// The site button opens the maker's site after its press; a missing or unsafe address opens nothing and
// says so once.
TEST_F(MainViewTest, SiteButtonOpensOnlyTheMakersWebAddress) {
    struct Case { std::string site; std::vector<std::string> opened; const char* logged; };
    const Case cases[] = {
        {"https://127.0.0.1/maker", {"https://127.0.0.1/maker"}, nullptr},
        {"", {}, "site address is not set"},
        {"file:///etc/passwd", {}, "not a web address"},
        {"javascript:alert(1)", {}, "not a web address"},
    };
    for (const Case& c : cases) {
        tavik::ads::sdk::SdkServices::Destroy();
        SdkWithSite(c.site);
        OpenToMain();
        RecordLinks().clear();
        testing_support::LogCapture log;
        Tap(EButtonType::GoToSite);
        runner->Step(3);
        EXPECT_TRUE(links.empty()) << "not before the press animation ends";
        Settle();
        EXPECT_EQ(links, c.opened) << c.site;
        if (c.logged != nullptr) {
            EXPECT_EQ(log.CountContaining(c.logged), 1) << c.site;
        }
    }
}

// The language button works only with two languages or more: a table of one, a missing or a broken
// table leave it grey and inert, with one line in the log where the table is at fault.
TEST_F(MainViewTest, LanguageButtonIsGreyAndInertWithoutAChoice) {
    struct Case { const char* name; const char* table; const char* logged; int stored; };
    const Case cases[] = {
        {"one language", R"({"Data": ["English=10"]})", nullptr, 10},
        {"missing table", nullptr, "db/dbLanguage not found", 42},
        {"broken table", R"({"Data": ["English=10",)", "unreadable", 42},
    };
    for (const Case& c : cases) {
        EmptyDb();
        if (c.table != nullptr) WriteDb("dbLanguage.json", c.table);
        ForgetStore();
        testing_support::LogCapture log;
        OpenToMain();
        const engine::GameObject* button = MainButton(EButtonType::Language);
        for (const auto* collider : button->GetComponentsInChildren<engine::Collider2D>(true))
            EXPECT_FALSE(collider->enabled()) << c.name;
        const engine::Color grey = TavikSetting::GetColor(false);
        const engine::Color plate = SlicedPanel::GetColor(button->transform()->GetChild(0)->gameObject());
        EXPECT_FLOAT_EQ(plate.r, grey.r) << c.name;
        Tap(button);
        Settle(2 * kSettle);
        EXPECT_FALSE(Language()->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(Main()->IsActive()) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt(TavikSetting::mk_language, -1), c.stored) << c.name;
        if (c.logged != nullptr) {
            EXPECT_EQ(log.CountContaining(c.logged), 1) << c.name;
        }
    }
}

TEST_F(MainViewTest, ExitFadesOutAndLoadsTheGameScene) {
    OpenToMain();
    Tap(EButtonType::Exit);
    const engine::SpriteRenderer* fader = TavikSetting::_get()->_fader();
    Settle(30);
    ASSERT_TRUE(fader->gameObject()->activeSelf());
    EXPECT_GT(fader->color().a, 0.0f);
    EXPECT_LT(fader->color().a, 1.0f);
    EXPECT_EQ(s_gameSceneLoads, 0) << "the fade takes about 1.1 s";
    ASSERT_TRUE(runner->StepUntil([] { return s_gameSceneLoads > 0; }, 120));
}

}  // namespace
