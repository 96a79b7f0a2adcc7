#include "engine/prefs/PrefsFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = PrefsFile::Status;

// Marks the file as ours, so that another program's database at our path is recognised as foreign.
constexpr int kApplicationId = 0x43574150;  // "CWAP"
constexpr int kSchemaVersion = 1;

// The type column: stable numbers, they are on disk.
enum class StoredType : std::int32_t { Int = 0, Float = 1, String = 2 };

constexpr const char* kCreateSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value"
    ") WITHOUT ROWID";

// Keeps a message on one line, however much SQLite has to say.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    constexpr size_t kMax = 160;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

Status StatusOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Status::NotOurs;
        case SQLITE_READONLY:
            return Status::ReadOnly;
        default:
            return Status::Unavailable;
    }
}

// A file name as an SQLite URI: '%', '?' and '#' would otherwise end or change it.
std::string Uri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri + "?" + query;
}

// SQLite reports a file or folder that refuses writes in several ways (often as a log index it cannot
// make); the system says it plainly. Empty when writes are allowed.
std::string WritesRefused(const std::string& path) {
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) return "the file cannot be written";
    const fs::path folder = fs::path(path).parent_path();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) return "its folder cannot be written";
    return {};
}

std::string Text(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// The value of one row, or false when the row has a form this store never writes.
bool ReadValue(sqlite3_stmt* stmt, PrefsValue& value, std::string& why) {
    const int type = sqlite3_column_int(stmt, 1);
    const int storage = sqlite3_column_type(stmt, 2);
    if (type == static_cast<int>(StoredType::Int) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v < INT32_MIN || v > INT32_MAX) {
            why = "an integer out of range";
            return false;
        }
        value = static_cast<std::int32_t>(v);
        return true;
    }
    if (type == static_cast<int>(StoredType::Float) &&
        (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
        // SQLite keeps NaN as NULL.
        value = storage == SQLITE_NULL ? std::nanf("") : static_cast<float>(sqlite3_column_double(stmt, 2));
        return true;
    }
    if (type == static_cast<int>(StoredType::String) && storage == SQLITE_TEXT) {
        value = Text(stmt, 2);
        return true;
    }
    why = "type " + std::to_string(type) + " with a value of storage class " + std::to_string(storage);
    return false;
}

}  // namespace

PrefsFile::~PrefsFile() { Close(); }

PrefsFile::Result PrefsFile::Open(const std::string& path, PrefsValues& values, std::vector<std::string>& skipped) {
    values.clear();
    skipped.clear();
    Result result = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens a file it may not write for reading only.
    if (result.status == Status::Ok && sqlite3_db_readonly(m_db, "main") == 1)
        result = {Status::ReadOnly, "the file cannot be written"};
    if (result.status == Status::Ok) result = Load(values, skipped, true);
    // Values read before a failure here are whole: the caller may keep them.
    if (result.status == Status::Ok) result = PrepareWriting();
    if (result.status == Status::Ok) return result;
    Close();
    if (result.status == Status::Unavailable) {
        if (std::string refused = WritesRefused(path); !refused.empty()) result = {Status::ReadOnly, refused};
    }
    if (result.status != Status::ReadOnly) return result;

    const Result read = ReadWithoutWriting(path, values, skipped);
    return read.status == Status::Ok ? result : read;
}

void PrefsFile::Close() {
    for (sqlite3_stmt** stmt : {&m_upsert, &m_delete, &m_deleteAll, &m_begin, &m_commit, &m_rollback}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_db != nullptr) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

PrefsFile::Result PrefsFile::Write(const PrefsValues& values, const std::unordered_set<std::string>& keys,
                                   bool deleteAll) {
    if (m_db == nullptr) return {Status::Unavailable, "the file is not open"};
    int rc = Step(m_begin);
    if (rc == SQLITE_OK && deleteAll) rc = Step(m_deleteAll);
    for (auto it = keys.begin(); rc == SQLITE_OK && it != keys.end(); ++it) rc = WriteKey(*it, values);
    if (rc == SQLITE_OK) rc = Step(m_commit);
    if (rc == SQLITE_OK) return {};
    const Result failure = Failure(rc);  // before the rollback replaces the message
    if (!sqlite3_get_autocommit(m_db)) Step(m_rollback);
    return failure;
}

std::string PrefsFile::MoveAside(const std::string& path, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        why = "not a regular file";
        return {};
    }
    const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = path + ".corrupt-" + stamp;
    for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    // The logs go first: a log left behind would be read into the fresh store.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) {
            why = "cannot rename " + path + suffix + ": " + ec.message();
            return {};
        }
    }
    fs::rename(path, aside, ec);
    if (ec) {
        why = "cannot rename it: " + ec.message();
        return {};
    }
    return aside;
}

PrefsFile::Result PrefsFile::Connect(const std::string& name, int flags) {
    Close();
    const int rc = sqlite3_open_v2(name.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const Result failure{StatusOf(rc), m_db != nullptr ? OneLine(sqlite3_errmsg(m_db)) : sqlite3_errstr(rc)};
        Close();
        return failure;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
    return {};
}

// Reads a store that cannot be written. A log needs its index file even to be read; where that cannot be
// made either, the file is read as it is, without its log.
PrefsFile::Result PrefsFile::ReadWithoutWriting(const std::string& path, PrefsValues& values,
                                                std::vector<std::string>& skipped) {
    Result read;
    for (const char* query : {"mode=ro", "immutable=1"}) {
        values.clear();
        skipped.clear();
        read = Connect(Uri(path, query), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (read.status == Status::Ok) read = Load(values, skipped, false);
        Close();
        if (read.status == Status::Ok || read.status == Status::NotOurs) break;
    }
    if (read.status != Status::Ok) values.clear();
    return read;
}

PrefsFile::Result PrefsFile::Load(PrefsValues& values, std::vector<std::string>& skipped, bool writable) {
    // Read before writing anything: a foreign or broken file must reach the aside copy unchanged.
    std::string check;
    if (const int rc = QueryText("PRAGMA quick_check", check); rc != SQLITE_OK) return Failure(rc);
    if (check != "ok") return {Status::NotOurs, "damaged: " + OneLine(check)};

    int appId = 0;
    int objects = 0;
    if (const int rc = QueryInt("PRAGMA application_id", appId); rc != SQLITE_OK) return Failure(rc);
    if (const int rc = QueryInt("SELECT count(*) FROM sqlite_master", objects); rc != SQLITE_OK) return Failure(rc);
    if (appId != 0 && appId != kApplicationId) return {Status::NotOurs, "a database of another program"};

    if (objects == 0) return writable ? CreateSchema() : Result{};
    if (Result schema = CheckSchema(); schema.status != Status::Ok) return schema;
    return LoadRows(values, skipped);
}

// One transaction: a store is never left with its table but without its marks.
PrefsFile::Result PrefsFile::CreateSchema() {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                            "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT";
    const int rc = Exec(sql);
    if (rc == SQLITE_OK) return {};
    const Result failure = Failure(rc);
    if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
    return failure;
}

PrefsFile::Result PrefsFile::CheckSchema() {
    sqlite3_stmt* stmt = nullptr;
    if (const int rc = Prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid", &stmt); rc != SQLITE_OK)
        return Failure(rc);
    std::vector<std::string> columns;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) columns.push_back(Text(stmt, 0));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Failure(rc);
    if (columns.empty()) return {Status::NotOurs, "no prefs table"};
    if (columns != std::vector<std::string>{"key", "type", "value"})
        return {Status::NotOurs, "unexpected prefs columns"};
    return {};
}

PrefsFile::Result PrefsFile::LoadRows(PrefsValues& values, std::vector<std::string>& skipped) {
    sqlite3_stmt* stmt = nullptr;
    if (const int rc = Prepare("SELECT key, type, value FROM prefs", &stmt); rc != SQLITE_OK) return Failure(rc);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = Text(stmt, 0);
        PrefsValue value;
        std::string why;
        if (ReadValue(stmt, value, why))
            values.insert_or_assign(std::move(key), std::move(value));
        else
            skipped.push_back("key '" + OneLine(key) + "': " + why);
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) return {};
    values.clear();
    skipped.clear();
    return Failure(rc);
}

PrefsFile::Result PrefsFile::PrepareWriting() {
    // WAL: a commit is one append to the log, and a crash mid-save leaves the last commit intact.
    // Where shared memory is not available (some network folders) the rollback journal does the same.
    std::string mode;
    if (const int rc = QueryText("PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) return Failure(rc);
    if (mode != "wal")
        if (const int rc = QueryText("PRAGMA journal_mode = DELETE", mode); rc != SQLITE_OK) return Failure(rc);
    // In WAL mode NORMAL never corrupts the file and keeps every save through a crash of the program;
    // only a power cut can take the newest saves. Saves then cost no disk flush on the frame.
    // The rollback journal needs FULL for the same promise.
    if (const int rc = Exec(mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
        rc != SQLITE_OK)
        return Failure(rc);

    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", &m_upsert},
        {"DELETE FROM prefs WHERE key = ?1", &m_delete},
        {"DELETE FROM prefs", &m_deleteAll},
        {"BEGIN IMMEDIATE", &m_begin},
        {"COMMIT", &m_commit},
        {"ROLLBACK", &m_rollback},
    };
    for (const auto& [sql, stmt] : statements)
        if (const int rc = Prepare(sql, stmt); rc != SQLITE_OK) return Failure(rc);
    return {};
}

int PrefsFile::WriteKey(const std::string& key, const PrefsValues& values) {
    const auto found = values.find(key);
    if (found == values.end()) {
        sqlite3_bind_text(m_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Step(m_delete);
    }
    sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const PrefsValue& value = found->second;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(StoredType::Int));
        sqlite3_bind_int(m_upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(StoredType::Float));
        sqlite3_bind_double(m_upsert, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(StoredType::String));
        sqlite3_bind_text(m_upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return Step(m_upsert);
}

PrefsFile::Result PrefsFile::Failure(int rc) const {
    return {StatusOf(rc), m_db != nullptr ? OneLine(sqlite3_errmsg(m_db)) : sqlite3_errstr(rc)};
}

// Runs a prepared statement that gives no rows and makes it ready again; SQLITE_OK on success.
int PrefsFile::Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return (rc == SQLITE_DONE || rc == SQLITE_ROW) ? SQLITE_OK : rc;
}

int PrefsFile::Prepare(const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v2(m_db, sql, -1, stmt, nullptr);
}

int PrefsFile::Exec(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }

int PrefsFile::QueryText(const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    if (const int rc = Prepare(sql, &stmt); rc != SQLITE_OK) return rc;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) out = Text(stmt, 0);
    sqlite3_finalize(stmt);
    return (rc == SQLITE_ROW || rc == SQLITE_DONE) ? SQLITE_OK : rc;
}

int PrefsFile::QueryInt(const char* sql, int& out) {
    std::string text;
    const int rc = QueryText(sql, text);
    out = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    return rc;
}

}  // namespace engine
