#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsValues = std::unordered_map<std::string, PrefsValue>;

// The preference store's file: one SQLite database with one table of keys, types and values. It reads
// and writes and says why when it cannot; what to do then is the store's choice.
class PrefsFile {
public:
    enum class Status : std::int32_t {
        Ok,           // open for writing
        ReadOnly,     // the file or its folder cannot be written
        NotOurs,      // not a database, a damaged one, or another program's
        Unavailable,  // cannot be used now: no file handles, a full disk, a lock, a folder at the path...
    };
    struct Result {
        Status status = Status::Ok;
        std::string reason;  // one line; empty when Ok
    };

    PrefsFile() = default;
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Opens the file (created when absent) and reads its rows into `values`: every row or, when the
    // reading fails, none. Rows of unknown form stay on disk untouched and are described in `skipped`.
    // Only Ok leaves the file open; ReadOnly has read what the file holds without writing anything.
    Result Open(const std::string& path, PrefsValues& values, std::vector<std::string>& skipped);
    void Close();
    // One transaction: every row deleted when `deleteAll`, then each of `keys` written from `values`, or
    // deleted when absent there. When it fails nothing has changed on disk.
    Result Write(const PrefsValues& values, const std::unordered_set<std::string>& keys, bool deleteAll);

    // Renames the regular file at `path`, with its logs, to path + ".corrupt-<unix time>". Deletes nothing
    // and leaves anything but a regular file where it is. Gives the new name, or "" and the reason in `why`.
    static std::string MoveAside(const std::string& path, std::string& why);

private:
    Result Connect(const std::string& name, int flags);
    Result ReadWithoutWriting(const std::string& path, PrefsValues& values, std::vector<std::string>& skipped);
    Result Load(PrefsValues& values, std::vector<std::string>& skipped, bool writable);
    Result CreateSchema();
    Result CheckSchema();
    Result LoadRows(PrefsValues& values, std::vector<std::string>& skipped);
    Result PrepareWriting();
    int WriteKey(const std::string& key, const PrefsValues& values);
    Result Failure(int rc) const;

    int Step(sqlite3_stmt* stmt);
    int Prepare(const char* sql, sqlite3_stmt** stmt);
    int Exec(const std::string& sql);
    int QueryText(const char* sql, std::string& out);
    int QueryInt(const char* sql, int& out);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
};

}  // namespace engine
