/*
 * Checks the stored panel settings and the language table behind the first choice of language.
 * Each test starts with an empty db folder and a store file of its own; the checks cover the
 * returned values and, where it matters, what a read leaves in the store or the log. The table is
 * read once a run, so its file or the data path must be in place before the first read.
 */
#include "engine/core/EngineContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "sdk/settings/SystemLanguage.h"
#include "sdk/settings/TavikSetting.h"
#include "sdk/settings/TdbLangiage.h"
#include "sdk/settings/ViewLanguage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace tavik::setting;
using engine::PlayerPrefs;

namespace {

// A package and a store of its own per test; the language table is written by the test when it wants one.
class TavikSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "Resources" / "db");
        engine::Application::SetDataPath(dir.string());
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
    }
    void TearDown() override {
        engine::EngineContext::Reset();
        engine::Application::SetDataPath(CARWASH_ASSET_DIR);
    }
    void WriteTable(const std::string& text) const {
        std::ofstream(dir / "Resources" / "db" / "dbLanguage.json", std::ios::binary | std::ios::trunc) << text;
    }
    void Reopen() const {
        // Closing and opening the same file stands for a restart: what is read afterwards must
        // have reached the disk.
        PlayerPrefs::Close();
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
    }

    testing_support::TempDir temp{"settings"};
    const std::filesystem::path& dir = temp.path();
};

TEST_F(TavikSettingTest, SwitchesAreOnAtFirstReadStoredThenAndKeptAcrossARestart) {
    EXPECT_FALSE(PlayerPrefs::HasKey(TavikSetting::mk_music));
    EXPECT_TRUE(TavikSetting::GetMusic());
    // The default of -1 tells a missing key from a stored 0, so this shows that the read above
    // wrote the 1.
    EXPECT_EQ(PlayerPrefs::GetInt("mk_musicTavikSetting", -1), 1);
    EXPECT_TRUE(TavikSetting::GetSound());
    EXPECT_EQ(PlayerPrefs::GetInt("mk_soundTavikSetting", -1), 1);

    TavikSetting::SetMusic(false);
    // SetMusic has to save at once; a change still pending could be lost if the game is killed.
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
    Reopen();
    EXPECT_FALSE(TavikSetting::GetMusic());
    EXPECT_TRUE(TavikSetting::GetSound());
    PlayerPrefs::SetInt(TavikSetting::mk_sound, 5);  // any value but 0 is on
    EXPECT_TRUE(TavikSetting::GetSound());
}

TEST_F(TavikSettingTest, FirstLanguageComesFromTheTableAndTheSystemLanguage) {
    struct Case { int system; int expected; };
    const Case cases[] = {
        {15, 10},  // neither in the table: the first entry
        {30, 30},  // in the table
        {42, 10},  // the unknown language never matches, even when the table lists it
    };
    WriteTable(R"({"Data": ["English=10", "Russian=30", "Unknown=42"]})");
    for (const Case& c : cases) {
        // Without this the 10 stored by the first case would answer the second, and the table
        // would not be asked.
        PlayerPrefs::DeleteAll();
        engine::DeviceInfo::SetSystemLanguage(c.system);
        EXPECT_EQ(TavikSetting::GetLanguage(), c.expected) << "system " << c.system;
        EXPECT_EQ(PlayerPrefs::GetInt("mk_languageTavikSetting", -1), c.expected);
    }
    engine::DeviceInfo::SetSystemLanguage(10);
    EXPECT_EQ(TavikSetting::GetLanguage(), 10) << "a stored language stays";
    // 21 is not in the table written above and still comes back: a stored number is not checked
    // against the list.
    TavikSetting::SetLanguage(21);
    EXPECT_EQ(TavikSetting::GetLanguage(), 21);
}

TEST_F(TavikSettingTest, BrokenOrMissingTableGivesNoListAndTheUnknownLanguage) {
    struct Case { const char* name; std::optional<std::string> text; const char* logged; };
    const Case cases[] = {
        {"missing", std::nullopt, "db/dbLanguage not found"},
        {"empty", "", "is empty"},
        {"not json", "{\"Data\": [\"English=10\"", "unreadable"},
        {"no Data", "{\"data\": []}", "unreadable"},
        {"Data not strings", "{\"Data\": [10, 30]}", "unreadable"},
        {"no entries", "{\"Data\": []}", nullptr},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "Resources" / "db" / "dbLanguage.json");
        if (c.text) WriteTable(*c.text);
        engine::EngineContext::Reset();  // a new run: the table is read once a run
        // The reset starts a new run, so the store is opened again and then cleared of the 42 that
        // the previous case left.
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
        PlayerPrefs::DeleteAll();
        testing_support::LogCapture log;
        const auto list = ViewLanguage::GetdbLanguageData();
        // No list and an empty list both pass, since a well-formed table without entries is among
        // the cases.
        EXPECT_TRUE(!list || list->empty()) << c.name;
        EXPECT_EQ(TavikSetting::GetLanguage(), SystemLanguage::Unknown) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt(TavikSetting::mk_language, -1), 42) << c.name;
        if (c.logged != nullptr) {
            EXPECT_GE(log.CountContaining(c.logged), 1) << c.name;
        }
    }
}

// The number is the part between the first "=" and the next one (or the end).
TEST_F(TavikSettingTest, EntriesAreReadAsNameEqualsNumberAndTheOthersLeftOutWithAWarning) {
    TdbLangiage table;
    // Klingon has no "=", Elvish no number and Dutch nothing between its two signs, which makes
    // the three warnings. German keeps the 15 before its second "=", the spaces around 30 are
    // ignored, and an empty name is accepted.
    table.Data = {"English=10", "Klingon", "Elvish=x", "Russian= 30 ", "=14", "German=15=1", "French=14=", "Dutch==9"};
    testing_support::LogCapture log;
    const std::vector<dbLanguageData> languages = table.Apply();
    std::vector<std::pair<int, std::string>> got;
    for (const auto& l : languages) got.emplace_back(l._languageID(), l._name());
    // The comparison covers order and repeats: entries stay in table order and 14 is kept twice.
    const std::vector<std::pair<int, std::string>> expected = {{10, "English"}, {30, "Russian"}, {14, ""}, {15, "German"}, {14, "French"}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(log.CountContaining("left out"), 3);
}

TEST_F(TavikSettingTest, FlagNamesFollowTheLanguageNumbers) {
    EXPECT_EQ(SystemLanguage::Name(0), "Afrikaans");
    EXPECT_EQ(SystemLanguage::Name(10), "English");
    EXPECT_EQ(SystemLanguage::Name(31), "SerboCroatian");
    EXPECT_EQ(SystemLanguage::Name(41), "ChineseTraditional");
    EXPECT_EQ(SystemLanguage::Name(42), "Unknown");
    // A number with no name comes back as its digits.
    EXPECT_EQ(SystemLanguage::Name(57), "57");
    EXPECT_EQ(SystemLanguage::Name(-1), "-1");
}

// The table that ships with the game: the languages the panel offers, each with its own flag.
TEST_F(TavikSettingTest, PackagedTableOffersTheGamesLanguagesWithFlags) {
    engine::Application::SetDataPath(CARWASH_ASSET_DIR);
    const auto languages = ViewLanguage::GetdbLanguageData();
    ASSERT_TRUE(languages);
    std::vector<int> ids;
    for (const auto& l : *languages) {
        ids.push_back(l._languageID());
        EXPECT_FALSE(l._name().empty());
        const auto flag = l._flagIcon();
        // An ASSERT, since the flag is dereferenced next; a language in the table without a
        // picture ends the test here.
        ASSERT_TRUE(flag) << SystemLanguage::Name(l._languageID());
        EXPECT_GT(flag->rect().width, flag->rect().height) << SystemLanguage::Name(l._languageID());
    }
    // Only presence is asked for, so the table may list these in any order and hold others too.
    for (int wanted : {10, 30, 15, 14, 34, 21, 28, 37, 27, 38})
        EXPECT_NE(std::find(ids.begin(), ids.end(), wanted), ids.end()) << SystemLanguage::Name(wanted);
    EXPECT_EQ(ids.front(), 10);  // the fallback when the system language is not offered
}

}  // namespace
