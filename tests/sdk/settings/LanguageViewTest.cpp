#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "sdk/settings/SlicedPanel.h"
#include "sdk/settings/TavikSetting.h"
#include "tests/sdk/settings/PanelRig.h"
#include "tests/support/LogCapture.h"

#include <string>

using namespace tavik::setting;
using engine::PlayerPrefs;

namespace {

class LanguageViewTest : public testing_support::PanelRig {
protected:
    static ButtonLanguage* Item(int languageID) {
        for (const auto& b : Language()->_buttons())
            if (b->_languageID() == languageID) return b.get();
        return nullptr;
    }
    static bool Selected(int languageID) { return SlicedPanel::GetColor(Item(languageID)->mh_sprBG.get()) == ButtonLanguage::kSelected; }
    static std::string MainFlag() {
        const auto& sprite = Main()->mh_sprLaguage->sprite();
        return sprite ? sprite->name() : "";
    }
    void OpenList() {
        Tap(EButtonType::Language);
        ASSERT_TRUE(runner->StepUntil([] { return Up(Language()); }, 120));
    }
};

// English=10 and Russian=30: two buttons side by side in the first row, English on the left and selected
// when nothing was stored and the system language is neither.
TEST_F(LanguageViewTest, TwoLanguagesMakeTheFirstRowWithTheFirstSelected) {
    EmptyDb();
    WriteDb("dbLanguage.json", R"({"Data": ["English=10", "Russian=30"]})");
    CopyFlag("English");
    CopyFlag("Russian");
    engine::DeviceInfo::SetSystemLanguage(15);
    OpenToMain();
    EXPECT_EQ(PlayerPrefs::GetInt(TavikSetting::mk_language, -1), 10);
    OpenList();
    ASSERT_EQ(Language()->_buttons().size(), 2u);
    const engine::Vector3 english = Item(10)->transform()->localPosition();
    const engine::Vector3 russian = Item(30)->transform()->localPosition();
    EXPECT_FLOAT_EQ(english.x, -0.55f);
    EXPECT_FLOAT_EQ(russian.x, 0.55f);
    EXPECT_FLOAT_EQ(english.y, -0.5f);
    EXPECT_FLOAT_EQ(russian.y, -0.5f);
    EXPECT_TRUE(Selected(10));
    EXPECT_FALSE(Selected(30));
    EXPECT_EQ(Item(30)->m_textName->text(), "Russian");
    EXPECT_EQ(MainFlag(), "db/iconFlag/English");
}

// A choice marks its button after the press, shows its flag on the main view at once, keeps the list
// open, and is what the next start of the game shows.
TEST_F(LanguageViewTest, ChoiceIsMarkedShownOnTheMainViewAndKeptAcrossRuns) {
    OpenToMain();
    OpenList();
    Tap(Item(15)->gameObject());
    Settle();
    EXPECT_TRUE(Selected(15));
    EXPECT_FALSE(Selected(10));
    EXPECT_EQ(PlayerPrefs::GetInt(TavikSetting::mk_language, -1), 15);
    EXPECT_EQ(MainFlag(), "db/iconFlag/German");
    EXPECT_TRUE(Up(Language())) << "the list stays until its exit is pressed";

    Tap(Language()->mh_objButExit.get());
    ASSERT_TRUE(runner->StepUntil([] { return !Language()->gameObject()->activeSelf(); }, 60));
    EXPECT_TRUE(Main()->IsActive());

    Open();  // the next start of the program
    EXPECT_EQ(TavikSetting::GetLanguage(), 15);
    EXPECT_EQ(MainFlag(), "db/iconFlag/German");
}

// A press that the list's slide-out cuts off must not leave its button waiting for ever.
TEST_F(LanguageViewTest, PressCutOffByClosingTheListLeavesTheButtonWorking) {
    OpenToMain();
    OpenList();
    Tap(Language()->mh_objButExit.get());
    runner->Step(2);
    Tap(Item(14)->gameObject());  // during the slide-out: the list still takes touches
    ASSERT_TRUE(runner->StepUntil([] { return !Language()->gameObject()->activeSelf(); }, 60));
    Settle();
    EXPECT_EQ(TavikSetting::GetLanguage(), 10) << "the cut-off press did nothing";

    OpenList();
    Tap(Item(14)->gameObject());
    Settle();
    EXPECT_TRUE(Selected(14));
    EXPECT_EQ(TavikSetting::GetLanguage(), 14);
}

// A language whose flag picture is missing is still listed and chosen; the loader says so once per load.
TEST_F(LanguageViewTest, MissingFlagPictureShowsNoFlagAndNothingElseChanges) {
    EmptyDb();
    WriteDb("dbLanguage.json", R"({"Data": ["English=10", "Klingon=57"]})");
    CopyFlag("English");
    OpenToMain();
    OpenList();
    ASSERT_NE(Item(57), nullptr);
    EXPECT_EQ(Item(57)->mh_sprFlag->sprite(), nullptr);
    testing_support::LogCapture log;
    Tap(Item(57)->gameObject());
    Settle();
    EXPECT_EQ(TavikSetting::GetLanguage(), 57);
    EXPECT_EQ(Main()->mh_sprLaguage->sprite(), nullptr);
    EXPECT_EQ(log.CountContaining("db/iconFlag/57 not found"), 1);
}

}  // namespace
