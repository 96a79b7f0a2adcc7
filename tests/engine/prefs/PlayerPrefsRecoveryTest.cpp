/*
 * Opens PlayerPrefs on files and folders it cannot use as they are and checks what becomes of
 * them. A file that is not a usable prefs database is renamed with a time stamp and replaced by a
 * fresh store, while a single odd row costs only its own key. Where no file can be opened, values
 * live in memory and one warning is logged. The tests prepare files with raw bytes or with SQLite
 * directly, open the store on them, then inspect the log, the folder and the rows.
 */
#include "tests/engine/prefs/PrefsTestDir.h"

#include "tests/engine/prefs/WriteProtection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <sqlite3.h>

#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using engine::PlayerPrefs;

namespace {

using PlayerPrefsRecoveryTest = PrefsTest;

// Goes to SQLite directly, so the file can hold tables and rows that the store itself would not
// write. A failed ASSERT returns from this helper only; the calling test carries on.
void MakeDatabase(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Looks into the file behind the store's back, read-only so that the check cannot create or change
// it. The result stays -1 when the file or the query fails, which no expected count can equal.
int CountRows(const std::string& file, const char* where) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const std::string sql = std::string("SELECT count(*) FROM prefs WHERE ") + where;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        // Has to come before the close, since SQLite will not close a connection with an open
        // statement. Finalizing null does nothing, which covers a failed prepare.
        sqlite3_finalize(stmt);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on that path
    // too.
    sqlite3_close(db);
    return count;
}

// Opens a file that must be refused: one warning, the file moved aside unchanged, a working fresh store.
void ExpectMovedAside(PrefsTest& test, const std::string& path, const std::string& original) {
    testing_support::LogCapture log;
    PlayerPrefs::Open(path);
    ASSERT_EQ(log.Warnings().size(), 1u) << (log.Lines().empty() ? "" : log.Lines().front());
    EXPECT_NE(log.Warnings()[0].find("moved aside"), std::string::npos) << log.Warnings()[0];

    const auto aside = test.FilesStartingWith("prefs.sqlite.corrupt-");
    // Exactly one file, and a hard stop otherwise because aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    const std::string name = aside[0].filename().string();
    // What follows the prefix: "prefs.sqlite.corrupt-1700000000" leaves "1700000000".
    const std::string stamp = name.substr(std::string("prefs.sqlite.corrupt-").size());
    ASSERT_FALSE(stamp.empty());
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << name;
    const long long seconds = std::stoll(stamp);
    // The stamp is in seconds since the epoch and may differ from now by a minute in either
    // direction.
    EXPECT_LE(std::llabs(seconds - static_cast<long long>(std::time(nullptr))), 60);
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(PrefsTest::ReadBytes(aside[0]) == original) << "the file moved aside was changed";
    EXPECT_EQ(log.Warnings()[0].find('\n'), std::string::npos);

    // Defaults, then a store that works and lasts.
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    // One of the refused databases has a row for 'k' itself, so getting the default 4 also shows
    // that nothing was carried over from it.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 4), 4);
    PlayerPrefs::SetInt("k", 11);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // The second opening must be silent, which shows that the replacement file is itself valid.
    testing_support::LogCapture again;
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 11);
    EXPECT_TRUE(again.Warnings().empty());
}

TEST_F(PlayerPrefsRecoveryTest, GarbageBytesAreMovedAside) {
    std::string garbage;
    // A fixed pattern, the same on each run: 7, 138, 18 and so on. It does not begin with the text
    // that marks a SQLite file.
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) % 251));
    WriteBytes(path, garbage);
    ExpectMovedAside(*this, path, garbage);
}

TEST_F(PlayerPrefsRecoveryTest, ShortTextFileIsMovedAside) {
    WriteBytes(path, "this is not a database\n");
    ExpectMovedAside(*this, path, "this is not a database\n");
}

TEST_F(PlayerPrefsRecoveryTest, DatabaseWithAnotherPrefsTableIsMovedAside) {
    // A healthy database whose table has the right name but other columns, so checking the name
    // alone would not be enough.
    MakeDatabase(path, "CREATE TABLE prefs (a TEXT, b INTEGER); INSERT INTO prefs VALUES ('k', 1);");
    const std::string original = ReadBytes(path);
    ExpectMovedAside(*this, path, original);
}

TEST_F(PlayerPrefsRecoveryTest, DatabaseOfSomethingElseIsMovedAside) {
    // Also healthy, but with no prefs table at all; the store must not add its own table to
    // somebody else's database.
    MakeDatabase(path, "CREATE TABLE cars (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO cars VALUES (1, 'red');");
    const std::string original = ReadBytes(path);
    ExpectMovedAside(*this, path, original);
}

TEST_F(PlayerPrefsRecoveryTest, DamagedPagesAreMovedAside) {
    PlayerPrefs::Open(path);
    // 2000 values of 40 characters are 80,000 bytes before keys and overhead, enough to fill many
    // pages.
    for (int i = 0; i < 2000; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    PlayerPrefs::Close();
    std::string bytes = ReadBytes(path);
    // More than four blocks of 4096 bytes, so the loop below has something to damage and its
    // subtraction cannot wrap around.
    ASSERT_GT(bytes.size(), 16384u);
    // The first run of overwritten bytes is 4104 to 4167, the next starts at 8200. The first page
    // stays whole, so the file still looks like SQLite from its beginning. Stopping 100 bytes
    // short of the end leaves room for the 64 writes.
    for (size_t i = 4096 + 8; i < bytes.size() - 100; i += 4096)  // smash the header of every page but the first
        for (size_t j = 0; j < 64; ++j) bytes[i + j] = static_cast<char>(0xA5);
    WriteBytes(path, bytes);
    ExpectMovedAside(*this, path, bytes);
}

// SQLite takes a file of zero bytes for an empty database, so this is not damage: no warning and
// nothing moved aside.
TEST_F(PlayerPrefsRecoveryTest, EmptyFileIsAFreshStore) {
    WriteBytes(path, "");
    testing_support::LogCapture log;
    PlayerPrefs::Open(path);
    EXPECT_TRUE(log.Warnings().empty());
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Close();
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite.corrupt-").empty());
}

TEST_F(PlayerPrefsRecoveryTest, AFolderThatCannotBeMadeKeepsValuesInMemory) {
    // A plain file stands where a folder is needed, so creating the folder fails whatever rights
    // the user has.
    WriteBytes((dir / "plain-file").string(), "x");
    const std::string impossible = (dir / "plain-file" / "prefs.sqlite").string();
    testing_support::LogCapture log;
    PlayerPrefs::Open(impossible);
    EXPECT_EQ(log.Warnings().size(), 1u);
    PlayerPrefs::SetInt("k", 3);
    PlayerPrefs::Save();
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_EQ(log.Warnings().size(), 1u);  // no warning on every save
}

// A crash (no Save, no Close) loses the changes made since the last Save and nothing else.
TEST_F(PlayerPrefsRecoveryTest, UnsavedChangesAreLostOnACrashButTheFileIsIntact) {
    // The store runs in a child process, so it can end abruptly without taking the test down, and
    // the parent's own PlayerPrefs has not touched the file yet.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(path);
        PlayerPrefs::SetInt("saved", 1);
        PlayerPrefs::SetString("name", "first");
        PlayerPrefs::Save();
        // The three kinds of unsaved change: a value overwritten, a key added and a key deleted.
        // The parent must find none of them.
        PlayerPrefs::SetInt("saved", 2);
        PlayerPrefs::SetInt("unsaved", 3);
        PlayerPrefs::DeleteKey("name");
        ::_exit(0);  // no destructors: as if the process died here
    }
    int status = 0;
    // The child has to be finished before the parent opens the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False if a signal killed the child, so a real crash inside the store is not taken for the
    // planned exit.
    ASSERT_TRUE(WIFEXITED(status));

    testing_support::LogCapture log;
    PlayerPrefs::Open(path);
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "first");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite.corrupt-").empty());
}

// A row of a form this store never writes costs that key only: the others are read, the row stays.
TEST_F(PlayerPrefsRecoveryTest, AnUnexpectedRowIsSkippedAndKept) {
    // Each row is the SQL tuple (key, type, value). The good rows below show type 0 read as an int
    // and type 2 as a string; 10000000000 is above the 32-bit limit of 2147483647.
    const struct {
        const char* name;
        const char* row;
    } cases[] = {
        {"unknown type", "('bad', 9, x'00ff')"},
        {"integer type holding text", "('bad', 0, 'seven')"},
        {"integer out of range", "('bad', 0, 10000000000)"},
        {"string type holding bytes", "('bad', 2, x'00ff')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of the previous round, which was closed at its end. On the first round
        // there may be nothing to remove, and that is no error.
        std::filesystem::remove(path);
        // The value column has no declared type, so SQLite keeps a number, a text or a blob just
        // as it is given.
        const std::string sql =
            std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                        "INSERT INTO prefs VALUES ('good', 0, 7), ('name', 2, 'car'), ") +
            c.row + ";";
        MakeDatabase(path, sql.c_str());
        testing_support::LogCapture log;
        PlayerPrefs::Open(path);
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find("'bad'"), std::string::npos) << log.Warnings()[0];
        EXPECT_EQ(PlayerPrefs::GetInt("good"), 7);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "car");
        EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
        // Gives the store something to write while the bad row is in the file, so a save that
        // rewrote or cleaned the table would be caught.
        PlayerPrefs::SetInt("later", 1);
        PlayerPrefs::Close();

        EXPECT_TRUE(FilesStartingWith("prefs.sqlite.corrupt-").empty());
        // Counted in the file directly, because the store itself reports the key as absent.
        EXPECT_EQ(CountRows(path, "key = 'bad'"), 1);
        EXPECT_EQ(CountRows(path, "key IN ('good', 'name', 'later')"), 3);
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
}

// A folder at the path is somebody's data (or a mount point): it is neither moved nor emptied, even
// when it cannot be renamed.
TEST_F(PlayerPrefsRecoveryTest, AFolderAtThePathIsLeftAsItIs) {
    for (const bool renamable : {true, false}) {
        SCOPED_TRACE(renamable ? "in a folder that can be written" : "in a folder that cannot be written");
        // A parent of its own, so that the entry count at the end is not mixed up with other
        // files.
        testing_support::TempDir parent("prefs-parent");
        const std::filesystem::path folder = parent.path() / "prefs.sqlite";
        std::filesystem::create_directories(folder / "photos");
        WriteBytes((folder / "photos" / "car.png").string(), "precious");
        // Optional because only the second round needs it, and so that it can be lifted before the
        // checks.
        std::optional<WriteProtection> protection;
        if (!renamable) {
            protection.emplace(parent.path());
            // Skipping leaves the whole test, but by then the round in the writable folder has
            // been checked.
            if (!protection->failure().empty())
                GTEST_SKIP() << "cannot write-protect a folder: " << protection->failure();
        }

        testing_support::LogCapture log;
        PlayerPrefs::Open(folder.string());
        PlayerPrefs::SetInt("k", 3);
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);  // kept in memory
        // Closed while the protection is still on, so the last attempt to save meets it too.
        PlayerPrefs::Close();
        protection.reset();

        EXPECT_EQ(log.Warnings().size(), 1u);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(ReadBytes(folder / "photos" / "car.png"), "precious");
        // The folder itself is the one entry expected; a renamed copy or a new database beside it
        // would make two.
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(parent.path())) ++entries;
        EXPECT_EQ(entries, 1u) << "something was moved aside or created next to the folder";
    }
}

}  // namespace
