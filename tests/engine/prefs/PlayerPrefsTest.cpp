/*
 * Checks the everyday behaviour of PlayerPrefs: typed values under string keys, changes held in
 * memory until Save or Close, and reads that already see them. Most tests write, close and open
 * the same path again, because a read without reopening could be answered from memory. PlayerPrefs
 * is one static store, so opening a second file first saves and leaves the first, and use without
 * any Open falls back to the default path. That path comes from the environment.
 */
#include "tests/engine/prefs/PrefsTestDir.h"

#include "tests/support/LogCapture.h"

#include <cmath>
#include <limits>

using engine::PlayerPrefs;

namespace {

using PlayerPrefsTest = PrefsTest;

// Used by the loops that write and the loops that check, so both derive the same key from a
// number.
std::string Key(int i) { return NumberedKey("k", i); }

TEST_F(PlayerPrefsTest, FreshStoreGivesDefaults) {
    testing_support::LogCapture log;
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "x"), "x");
    // The reads above passed defaults for this key; a default is handed back but not stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(PlayerPrefs::Path(), path);
    // No value was set, so opening alone creates the file.
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(PlayerPrefsTest, ValuesSurviveAReopen) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("int", -42);
    // Both ends of the 32-bit range, where a narrower or unsigned column read would show.
    PlayerPrefs::SetInt("max", std::numeric_limits<std::int32_t>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<std::int32_t>::min());
    PlayerPrefs::SetFloat("float", 0.1f);
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a plain double into NULL, so this value needs its own handling
    // to come back.
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetString("text", "Grüße, машина 🚗");
    PlayerPrefs::SetString("empty", "");
    // The length 3 is given because a string built from the bare literal would end at the zero
    // byte and hold just "a".
    PlayerPrefs::SetString("nul", std::string("a\0b", 3));
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("int"), -42);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f);  // exactly the same float
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, hence isnan. The default 3.0 would come back if the key had been
    // lost.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 3.0f)));
    EXPECT_EQ(PlayerPrefs::GetString("text"), "Grüße, машина 🚗");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A stored empty string counts as a value, so the default must not replace it.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("nul"), std::string("a\0b", 3));
}

TEST_F(PlayerPrefsTest, ReadsSeeChangesBeforeSave) {
    PlayerPrefs::Open(path);
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
}

TEST_F(PlayerPrefsTest, CloseSavesPendingChanges) {
    PlayerPrefs::Open(path);
    // Not followed by Save, so finding 9 after the reopen is the work of Close.
    PlayerPrefs::SetInt("a", 9);
    PlayerPrefs::Close();
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 9);
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("key", 5);
    PlayerPrefs::Save();
    // The int is already in the file, so the next save has to replace that row and its type, not
    // add a second one for the key.
    PlayerPrefs::SetString("key", "five");
    EXPECT_EQ(PlayerPrefs::GetString("key"), "five");
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);  // a read of another type gives its default
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    PlayerPrefs::Open(path);
    EXPECT_TRUE(PlayerPrefs::HasKey("key"));
    EXPECT_EQ(PlayerPrefs::GetString("key"), "five");
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
    // A default other than 0 makes it plain that the default came back and the text was not
    // converted.
    EXPECT_EQ(PlayerPrefs::GetFloat("key", -1.0f), -1.0f);
    PlayerPrefs::SetFloat("key", 2.5f);
    PlayerPrefs::Close();

    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetFloat("key"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("key", "none"), "none");
}

TEST_F(PlayerPrefsTest, ManyKeysSurviveAReopen) {
    constexpr int kCount = 5000;
    PlayerPrefs::Open(path);
    for (int i = 0; i < kCount; ++i) {
        const std::string n = std::to_string(i);
        // The remainder picks the type: key 3 is an int, key 4 the float 4/7, key 5 the string
        // "value 5". The checking loop divides the keys the same way.
        if (i % 3 == 0) PlayerPrefs::SetInt(Key(i), i);
        if (i % 3 == 1) PlayerPrefs::SetFloat(Key(i), static_cast<float>(i) / 7.0f);
        if (i % 3 == 2) PlayerPrefs::SetString(Key(i), "value " + n);
    }
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    PlayerPrefs::Open(path);
    for (int i = 0; i < kCount; ++i) {
        const std::string n = std::to_string(i);
        if (i % 3 == 0) {
            // ASSERT ends the test at the first mismatch, where EXPECT could report thousands.
            ASSERT_EQ(PlayerPrefs::GetInt(Key(i)), i);
        } else if (i % 3 == 1) {
            ASSERT_EQ(PlayerPrefs::GetFloat(Key(i)), static_cast<float>(i) / 7.0f);
        } else {
            ASSERT_EQ(PlayerPrefs::GetString(Key(i)), "value " + n);
        }
    }
    // The loop wrote 0 to 4999, so 5000 is the first number without a key.
    EXPECT_FALSE(PlayerPrefs::HasKey(Key(kCount)));
}

TEST_F(PlayerPrefsTest, KeysAndValuesAreNeverReadAsSql) {
    // Pasted into a statement, this key would close the quoted text and drop the table; the value
    // below would empty it in the same way.
    const std::string key = "x'); DROP TABLE prefs; --";
    PlayerPrefs::Open(path);
    PlayerPrefs::SetString(key, "'; DELETE FROM prefs; --");
    PlayerPrefs::SetInt("other", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetString(key), "'; DELETE FROM prefs; --");
    // An ordinary key next to the hostile ones: it would be gone if either statement had run.
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);
}

TEST_F(PlayerPrefsTest, DeleteKeyIsPersisted) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::SetInt("kept", 2);
    // Puts both keys in the file first, so the deletion has a stored row to remove and not just a
    // pending change to forget.
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("gone");
    // Deleting an unknown key is allowed and changes nothing.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    PlayerPrefs::Open(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 2);
}

TEST_F(PlayerPrefsTest, DeleteThenSetBeforeSaveKeepsTheNewValue) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // The deletion and the new value wait for the same save. If the deletion were applied last,
    // the 2 would be lost.
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, DeleteAllIsPersisted) {
    PlayerPrefs::Open(path);
    for (int i = 0; i < 20; ++i) PlayerPrefs::SetInt(Key(i), i);
    PlayerPrefs::Save();
    // Has to reach the file before the value set after it, otherwise clearing the table would take
    // "after" along.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("k1"));
    PlayerPrefs::SetString("after", "yes");  // set after DeleteAll, in the same save
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    PlayerPrefs::Open(path);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(PlayerPrefs::HasKey(Key(i)));
    EXPECT_EQ(PlayerPrefs::GetString("after"), "yes");
}

TEST_F(PlayerPrefsTest, DefaultFileIsOpenedOnFirstUse) {
    const std::string expected = (dir / "default.sqlite").string();
    // Nothing has been opened here, so the answer is the default path.
    EXPECT_EQ(PlayerPrefs::Path(), expected);
    PlayerPrefs::SetInt("first", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(expected));
    PlayerPrefs::Close();
    // The store was closed just before, so this read opens the default file again and finds the
    // saved value.
    EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
}

// Follows the fallbacks in order: CARWASH_PREFS, then an absolute XDG_DATA_HOME, then .local/share
// under HOME.
TEST_F(PlayerPrefsTest, DefaultPathFollowsTheEnvironment) {
    EXPECT_EQ(PlayerPrefs::DefaultPath(), (dir / "default.sqlite").string());
    ::unsetenv("CARWASH_PREFS");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the pointer from getenv may stop being valid once the
    // environment is changed.
    const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(PlayerPrefs::DefaultPath(), "/data/here/carwash/prefs.sqlite");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/kid", 1);
    // A relative XDG_DATA_HOME counts as not set, so the path is built from HOME, the same as
    // after the variable is removed below.
    EXPECT_EQ(PlayerPrefs::DefaultPath(), "/home/kid/.local/share/carwash/prefs.sqlite");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PlayerPrefs::DefaultPath(), "/home/kid/.local/share/carwash/prefs.sqlite");

    // The environment belongs to the whole process, so later tests would see the changed values. A
    // variable that was empty or absent before is removed.
    if (savedXdg.empty()) ::unsetenv("XDG_DATA_HOME"); else ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (savedHome.empty()) ::unsetenv("HOME"); else ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(PlayerPrefsTest, MissingFoldersAreCreated) {
    // Neither "a" nor "b" exists, so more than one level has to be created.
    const std::string nested = (dir / "a" / "b" / "prefs.sqlite").string();
    PlayerPrefs::Open(nested);
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(nested);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

TEST_F(PlayerPrefsTest, OpeningAnotherFileSavesTheFirst) {
    const std::string second = (dir / "second.sqlite").string();
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("first", 1);
    // Opened with a change still pending and no Save or Close; switching files must write that
    // change to the first one.
    PlayerPrefs::Open(second);
    // Values held for the first file must not show up in the second.
    EXPECT_FALSE(PlayerPrefs::HasKey("first"));
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
}

}  // namespace
