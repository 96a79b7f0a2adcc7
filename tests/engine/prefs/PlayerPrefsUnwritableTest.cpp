#include "tests/engine/prefs/PrefsTestDir.h"
#include "tests/engine/prefs/ResourceLimit.h"
#include "tests/engine/prefs/WriteProtection.h"

#include "tests/support/LogCapture.h"

#include <optional>

using engine::PlayerPrefs;

namespace {

using PlayerPrefsUnwritableTest = PrefsTest;

// A store that has been saved and closed, as an installed game leaves it.
void MakeStore(const std::string& path) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("music", 1);
    PlayerPrefs::SetString("language", "German");
    PlayerPrefs::Close();
}

// A store that cannot be written is read, its values used, and said so once; nothing on disk changes.
TEST_F(PlayerPrefsUnwritableTest, AReadOnlyStoreIsReadAndLeftUnchanged) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        testing_support::TempDir place("prefs-readonly");
        const std::string file = place.File("prefs.sqlite");
        MakeStore(file);
        const std::string before = ReadBytes(file);

        testing_support::LogCapture log;
        {
            const WriteProtection protection(folder ? place.path() : std::filesystem::path(file));
            if (!protection.failure().empty()) GTEST_SKIP() << "cannot write-protect: " << protection.failure();
            PlayerPrefs::Open(file);
            EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 1);
            EXPECT_EQ(PlayerPrefs::GetString("language"), "German");
            PlayerPrefs::SetInt("music", 0);
            EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 0);  // this run sees its change
            PlayerPrefs::Save();
            PlayerPrefs::Save();
            PlayerPrefs::Close();
        }
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find("will not be kept"), std::string::npos) << log.Warnings()[0];
        EXPECT_TRUE(ReadBytes(file) == before) << "the store file was changed";
        for (const auto& entry : std::filesystem::directory_iterator(place.path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();

        PlayerPrefs::Open(file);
        EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 1);
        PlayerPrefs::Close();
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
}

// Sanitizer builds check each object type the first time they meet it, through a pipe, which they
// could not open under the limit: the store's failure path runs once before.
void RunTheFailurePathOnce(const std::filesystem::path& dir) {
    const testing_support::LogCapture unused;
    PrefsTest::WriteBytes((dir / "plain-file").string(), "x");
    PlayerPrefs::Open((dir / "plain-file" / "prefs.sqlite").string());
    PlayerPrefs::Close();
}

// With no file handle to spare the store, or its log, cannot be opened: nothing is reset, the changes
// wait in memory, and the next save after the shortage writes them next to what the file held.
TEST_F(PlayerPrefsUnwritableTest, AShortageOfFileHandlesKeepsTheStore) {
    const struct {
        const char* name;
        int freeHandles;
    } cases[] = {
        {"the store cannot be opened", 0},
        {"its log cannot be made", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        MakeStore(path);

        RunTheFailurePathOnce(dir);
        testing_support::LogCapture log;
        {
            const auto limit = ResourceLimit::FreeFileHandles(c.freeHandles);
            PlayerPrefs::Open(path);
            PlayerPrefs::SetInt("volume", 7);
            PlayerPrefs::Save();
        }
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find("kept in memory"), std::string::npos) << log.Warnings()[0];
        EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7);
        EXPECT_TRUE(PlayerPrefs::HasPendingChanges());

        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
        EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 1);  // the file's values, read on the retry
        PlayerPrefs::Close();

        PlayerPrefs::Open(path);
        EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7);
        EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 1);
        EXPECT_EQ(PlayerPrefs::GetString("language"), "German");
        PlayerPrefs::Close();
        EXPECT_EQ(log.Warnings().size(), 1u);
        EXPECT_TRUE(FilesStartingWith("prefs.sqlite.corrupt-").empty());
    }
}

// A save that fails (here the disk takes no more bytes) says why, once, and the next save writes it all.
TEST_F(PlayerPrefsUnwritableTest, AFailedSaveNamesTheErrorAndIsRetried) {
    MakeStore(path);
    PlayerPrefs::Open(path);
    testing_support::LogCapture log;
    {
        const auto limit = ResourceLimit::FileSize(1);
        PlayerPrefs::SetString("photo", std::string(100000, 'p'));
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("music", 0);
        PlayerPrefs::Save();
    }
    ASSERT_EQ(log.Warnings().size(), 1u);
    const std::string warning = log.Warnings()[0];
    EXPECT_NE(warning.find("disk I/O error"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("not an error"), std::string::npos) << warning;
    EXPECT_TRUE(PlayerPrefs::HasPendingChanges());

    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
    PlayerPrefs::Close();
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetString("photo").size(), 100000u);
    EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 0);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

}  // namespace
