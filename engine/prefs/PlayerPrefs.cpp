#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours, so that another program's database at our path is recognised as foreign.
constexpr int kApplicationId = 0x43574150;  // "CWAP"
constexpr int kSchemaVersion = 1;

// The type column: stable numbers, they are on disk.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<std::int32_t, float, std::string>;

constexpr const char* kCreateSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value"
    ") WITHOUT ROWID";

// Keeps a warning on one line, however much SQLite has to say.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    constexpr size_t kMax = 160;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// Why a file was refused; empty when it is fine.
struct OpenFailure {
    std::string reason;
};

class Store {
public:
    std::mutex mutex;

    // The logger is made first so that it outlives the store, whose destructor may still warn.
    Store() { Log::Logger(); }
    // A program that never calls Close still keeps what it set: the engine's reset at exit saves it.
    ~Store() { CloseLocked(); }

    void EnsureOpenLocked() {
        if (m_open) return;
        OpenLocked(m_requestedPath.empty() ? PlayerPrefs::DefaultPath() : m_requestedPath);
    }

    void OpenLocked(const std::string& path) {
        CloseLocked();
        m_requestedPath = path;
        m_path = path;
        m_open = true;
        m_values.clear();
        m_dirty.clear();
        m_deleteAll = false;
        m_warnedMemoryOnly = false;

        std::error_code ec;
        const fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);

        const bool existed = fs::exists(path, ec) || fs::exists(path + "-wal", ec);
        OpenFailure failure = TryOpenFile();
        if (failure.reason.empty()) return;

        if (!existed) {
            // Nothing to move aside: the folder itself is unusable. Keep working from memory.
            Log::Warning("PlayerPrefs: cannot create {} ({}); preferences will not be kept", path, failure.reason);
            m_warnedMemoryOnly = true;
            return;
        }
        const std::string aside = MoveAside();
        Log::Warning("PlayerPrefs: {} cannot be read ({}); moved aside to {}, starting with defaults", path,
                     failure.reason, aside.empty() ? std::string("<could not move>") : aside);
        m_values.clear();
        failure = TryOpenFile();
        if (!failure.reason.empty()) {
            Log::Warning("PlayerPrefs: cannot create a fresh {} ({}); preferences will not be kept", path,
                         failure.reason);
            m_warnedMemoryOnly = true;
        }
    }

    void CloseLocked() {
        if (!m_open) return;
        SaveLocked();
        FinalizeDb();
        m_open = false;
        m_values.clear();
        m_dirty.clear();
        m_deleteAll = false;
    }

    void ForgetPathLocked() { m_requestedPath.clear(); }

    std::string PathLocked() const {
        if (m_open) return m_path;
        return m_requestedPath.empty() ? PlayerPrefs::DefaultPath() : m_requestedPath;
    }

    const Value* Find(const std::string& key) {
        EnsureOpenLocked();
        auto it = m_values.find(key);
        return it == m_values.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, Value value) {
        EnsureOpenLocked();
        m_values.insert_or_assign(key, std::move(value));
        m_dirty.insert(key);
    }

    void Delete(const std::string& key) {
        EnsureOpenLocked();
        m_values.erase(key);
        m_dirty.insert(key);
    }

    void DeleteAllLocked() {
        EnsureOpenLocked();
        m_values.clear();
        m_dirty.clear();
        m_deleteAll = true;
    }

    bool HasPendingLocked() const { return m_deleteAll || !m_dirty.empty(); }

    void SaveLocked() {
        if (!m_open || !HasPendingLocked()) return;
        if (m_db == nullptr) {
            if (!m_warnedMemoryOnly) {
                Log::Warning("PlayerPrefs: {} is not open; preferences will not be kept", m_path);
                m_warnedMemoryOnly = true;
            }
            return;
        }
        const int rc = WriteTransaction();
        if (rc == SQLITE_OK) {
            m_dirty.clear();
            m_deleteAll = false;
            return;
        }
        if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) {
            // The file went bad under us: keep what we know, in a fresh file.
            const std::string reason = sqlite3_errstr(rc);
            FinalizeDb();
            const std::string aside = MoveAside();
            Log::Warning("PlayerPrefs: {} cannot be written ({}); moved aside to {}, writing a fresh store", m_path,
                         reason, aside.empty() ? std::string("<could not move>") : aside);
            auto values = std::move(m_values);
            m_values.clear();
            if (!TryOpenFile().reason.empty() || m_db == nullptr) {
                m_values = std::move(values);
                m_warnedMemoryOnly = true;
                return;
            }
            m_values = std::move(values);
            m_deleteAll = true;
            m_dirty.clear();
            for (const auto& [key, value] : m_values) m_dirty.insert(key);
            if (WriteTransaction() == SQLITE_OK) {
                m_dirty.clear();
                m_deleteAll = false;
            }
            return;
        }
        // Busy, full disk, read-only: keep the changes pending for the next Save.
        Log::Warning("PlayerPrefs: saving {} failed ({}); changes kept for the next save", m_path,
                     sqlite3_errmsg(m_db));
    }

private:
    // Opens m_path and loads it into m_values; on failure the connection is closed again.
    OpenFailure TryOpenFile() {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK) {
            OpenFailure failure{m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)};
            FinalizeDb();
            return failure;
        }
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, 2000);
        OpenFailure failure = CheckAndLoad();
        if (!failure.reason.empty()) {
            FinalizeDb();
            m_values.clear();
        }
        return failure;
    }

    OpenFailure CheckAndLoad() {
        // Read before writing anything: a foreign or broken file must reach the aside copy unchanged.
        std::string result;
        if (!QueryText("PRAGMA quick_check", result)) return {sqlite3_errmsg(m_db)};
        if (result != "ok") return {"damaged: " + OneLine(result)};

        int appId = 0;
        if (!QueryInt("PRAGMA application_id", appId)) return {sqlite3_errmsg(m_db)};
        int objects = 0;
        if (!QueryInt("SELECT count(*) FROM sqlite_master", objects)) return {sqlite3_errmsg(m_db)};

        if (objects == 0) {
            if (appId != 0 && appId != kApplicationId) return {"a database of another program"};
            if (!Exec(kCreateSchema) ||
                !Exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str()) ||
                !Exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()))
                return {sqlite3_errmsg(m_db)};
        } else {
            if (appId != kApplicationId && appId != 0) return {"a database of another program"};
            OpenFailure schema = CheckSchema();
            if (!schema.reason.empty()) return schema;
        }

        OpenFailure load = LoadRows();
        if (!load.reason.empty()) return load;

        // WAL: a commit is one append to the log, and a crash mid-save leaves the last commit intact.
        // Where shared memory is not available (some network folders) the rollback journal does the same.
        std::string mode;
        if (!QueryText("PRAGMA journal_mode = WAL", mode)) return {sqlite3_errmsg(m_db)};
        if (mode != "wal" && !QueryText("PRAGMA journal_mode = DELETE", mode)) return {sqlite3_errmsg(m_db)};
        // In WAL mode NORMAL never corrupts the file and keeps every save through a crash of the program;
        // only a power cut can take the newest saves. Saves then cost no disk flush on the frame.
        // The rollback journal needs FULL for the same promise.
        if (!Exec(mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL")) return {sqlite3_errmsg(m_db)};

        if (!Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", &m_upsert) ||
            !Prepare("DELETE FROM prefs WHERE key = ?1", &m_delete) ||
            !Prepare("DELETE FROM prefs", &m_deleteAllStmt) || !Prepare("BEGIN IMMEDIATE", &m_begin) ||
            !Prepare("COMMIT", &m_commit) || !Prepare("ROLLBACK", &m_rollback))
            return {sqlite3_errmsg(m_db)};
        return {};
    }

    OpenFailure CheckSchema() {
        sqlite3_stmt* stmt = nullptr;
        if (!Prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid", &stmt))
            return {sqlite3_errmsg(m_db)};
        std::vector<std::string> columns;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return {sqlite3_errmsg(m_db)};
        if (columns.empty()) return {"no prefs table"};
        if (columns != std::vector<std::string>{"key", "type", "value"}) return {"unexpected prefs columns"};
        return {};
    }

    OpenFailure LoadRows() {
        sqlite3_stmt* stmt = nullptr;
        if (!Prepare("SELECT key, type, value FROM prefs", &stmt)) return {sqlite3_errmsg(m_db)};
        int rc;
        OpenFailure failure;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
            const int type = sqlite3_column_int(stmt, 1);
            const int storage = sqlite3_column_type(stmt, 2);
            if (type == static_cast<int>(StoredType::Int) && storage == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                if (v < INT32_MIN || v > INT32_MAX) {
                    failure = {"integer out of range for key " + key};
                    break;
                }
                m_values.insert_or_assign(std::move(key), static_cast<std::int32_t>(v));
            } else if (type == static_cast<int>(StoredType::Float) &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
                // SQLite keeps NaN as NULL.
                const float v = storage == SQLITE_NULL ? std::nanf("")
                                                       : static_cast<float>(sqlite3_column_double(stmt, 2));
                m_values.insert_or_assign(std::move(key), v);
            } else if (type == static_cast<int>(StoredType::String) && storage == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                m_values.insert_or_assign(
                    std::move(key), std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 2))));
            } else {
                failure = {"bad row for key " + key};
                break;
            }
        }
        if (failure.reason.empty() && rc != SQLITE_DONE) failure = {sqlite3_errmsg(m_db)};
        sqlite3_finalize(stmt);
        return failure;
    }

    int WriteTransaction() {
        int rc = Step(m_begin);
        if (rc != SQLITE_OK) return rc;
        if (m_deleteAll) rc = Step(m_deleteAllStmt);
        for (auto it = m_dirty.begin(); rc == SQLITE_OK && it != m_dirty.end(); ++it) {
            const std::string& key = *it;
            auto found = m_values.find(key);
            if (found == m_values.end()) {
                sqlite3_bind_text(m_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                rc = Step(m_delete);
                continue;
            }
            sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            const Value& value = found->second;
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
            rc = Step(m_upsert);
        }
        if (rc == SQLITE_OK) rc = Step(m_commit);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(m_db)) Step(m_rollback);
        return rc & 0xff;  // primary code; the message stays on the connection
    }

    // Runs a prepared statement that gives no rows and resets it; SQLITE_OK on success.
    int Step(sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return (rc == SQLITE_DONE || rc == SQLITE_ROW) ? SQLITE_OK : rc;
    }

    bool Prepare(const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v2(m_db, sql, -1, stmt, nullptr) == SQLITE_OK;
    }

    bool Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool QueryText(const char* sql, std::string& out) {
        sqlite3_stmt* stmt = nullptr;
        if (!Prepare(sql, &stmt)) return false;
        const int rc = sqlite3_step(stmt);
        bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
        out.clear();
        if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return ok;
    }

    bool QueryInt(const char* sql, int& out) {
        sqlite3_stmt* stmt = nullptr;
        if (!Prepare(sql, &stmt)) return false;
        const int rc = sqlite3_step(stmt);
        out = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    void FinalizeDb() {
        for (sqlite3_stmt** stmt : {&m_upsert, &m_delete, &m_deleteAllStmt, &m_begin, &m_commit, &m_rollback}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (m_db != nullptr) sqlite3_close_v2(m_db);
        m_db = nullptr;
    }

    // Renames the file (and its log) to path + ".corrupt-<unix time>"; gives the new name or "".
    std::string MoveAside() {
        std::error_code ec;
        const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
        std::string aside = m_path + ".corrupt-" + stamp;
        for (int n = 1; fs::exists(aside, ec); ++n) aside = m_path + ".corrupt-" + stamp + "-" + std::to_string(n);
        fs::rename(m_path, aside, ec);
        const bool moved = !ec;
        if (!moved) {
            // A file we cannot rename may still be removable; a fresh store matters more than the copy.
            fs::remove_all(m_path, ec);
        }
        for (const char* suffix : {"-wal", "-journal"}) {
            if (!fs::exists(m_path + suffix, ec)) continue;
            fs::rename(m_path + suffix, aside + suffix, ec);
            if (ec) fs::remove(m_path + suffix, ec);
        }
        fs::remove(m_path + "-shm", ec);
        return moved ? aside : std::string();
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAllStmt = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;

    bool m_open = false;
    std::string m_path;
    std::string m_requestedPath;  // the path given to Open; empty for the default
    std::unordered_map<std::string, Value> m_values;
    std::unordered_set<std::string> m_dirty;  // keys whose row must be written or deleted
    bool m_deleteAll = false;
    bool m_warnedMemoryOnly = false;
};

Store& TheStore() { return EngineContext::Get<Store>(); }

template <typename T>
T GetAs(const std::string& key, const T& defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const Value* value = store.Find(key);
    if (value == nullptr) return defaultValue;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : defaultValue;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

void PlayerPrefs::Open(const std::string& path) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.OpenLocked(path);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.CloseLocked();
    store.ForgetPathLocked();
}

std::string PlayerPrefs::Path() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.PathLocked();
}

std::string PlayerPrefs::DefaultPath() {
    const std::string overridden = EnvOrEmpty("CARWASH_PREFS");
    if (!overridden.empty()) return overridden;
    std::string base = EnvOrEmpty("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (base.empty() || base.front() != '/') {
        const std::string home = EnvOrEmpty("HOME");
        base = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return base + "/carwash/prefs.sqlite";
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, value);
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    return GetAs<std::int32_t>(key, defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs<float>(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetAs<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Delete(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.DeleteAllLocked();
}

void PlayerPrefs::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpenLocked();
    store.SaveLocked();
}

bool PlayerPrefs::HasPendingChanges() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.HasPendingLocked();
}

}  // namespace engine
