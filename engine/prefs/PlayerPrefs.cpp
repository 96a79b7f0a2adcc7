/*
 * Keeps settings in memory and carries changes to a file. Reads and writes open the store on first
 * need and then work on the values in memory; changed keys are noted until a save writes them.
 * Trouble with the file is logged, not returned to the caller, and the values stay usable in
 * memory. Except for DefaultPath, the public calls hold the store's mutex for their whole body.
 * Close saves, empties the store and forgets its path, so the next use starts from the default
 * one.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

using Status = PrefsFile::Status;

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

// The methods here take no lock themselves; the public calls lock the mutex first. It is not
// recursive, so code in this class must not call a PlayerPrefs function that locks. DefaultPath,
// which is called here, does not.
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
        // The old store is saved and emptied while m_path still names its file; setting the new
        // path first would send the old values there.
        CloseLocked();
        m_requestedPath = path;
        m_path = path;
        m_open = true;
        m_told = false;
        m_toldSkipped = false;

        std::error_code ec;
        const fs::path parent = fs::path(path).parent_path();
        // A bare file name has no parent, so nothing is made for it. With ec a failure does not
        // throw; Connect still tries the file, and its result is what gets logged.
        if (!parent.empty()) fs::create_directories(parent, ec);
        Connect();
    }

    void CloseLocked() {
        if (!m_open) return;
        // The save must come before the file is closed and the values and change marks are
        // cleared.
        SaveLocked();
        m_file.Close();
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

    // The pointer leads into m_values, so it is good only while the caller holds the mutex and
    // changes nothing.
    const PrefsValue* Find(const std::string& key) {
        EnsureOpenLocked();
        auto it = m_values.find(key);
        return it == m_values.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, PrefsValue value) {
        EnsureOpenLocked();
        m_values.insert_or_assign(key, std::move(value));
        m_dirty.insert(key);
    }

    void Delete(const std::string& key) {
        EnsureOpenLocked();
        m_values.erase(key);
        // The key is marked even though its value is gone: a dirty key without a value means its
        // row is to be deleted. The mark also keeps a later Connect from bringing the old row
        // back.
        m_dirty.insert(key);
    }

    void DeleteAllLocked() {
        EnsureOpenLocked();
        m_values.clear();
        // Earlier marks are covered by m_deleteAll. Keys set afterwards are marked again, so the
        // next save has both the flag and the new keys.
        m_dirty.clear();
        m_deleteAll = true;
    }

    bool HasPendingLocked() const { return m_deleteAll || !m_dirty.empty(); }

    void SaveLocked() {
        if (!m_open || !HasPendingLocked()) return;
        if (m_state == FileState::ReadOnly) return;  // said once when it was found
        // An unavailable file is tried again at each save that has something to write. Connect
        // also merges in the file's values before the write.
        if (m_state == FileState::Unavailable && !Connect()) return;
        Write(true);
    }

private:
    // Writable saves go to the file. ReadOnly lasts until the store is opened again, and saves are
    // skipped meanwhile. Unavailable lasts until a save manages to connect.
    enum class FileState : std::int32_t { Writable, ReadOnly, Unavailable };

    // Opens the file and takes its values, under the changes made while it could not be read.
    // True when it can be written.
    bool Connect() {
        PrefsValues rows;
        std::vector<std::string> skipped;
        PrefsFile::Result result = m_file.Open(m_path, rows, skipped);
        // Tried once: if the fresh file is refused too, the status falls to the default case below
        // and the store works from memory.
        if (result.status == Status::NotOurs) result = StartAfresh(result.reason, rows, skipped);
        // Done before the status is looked at, because a file that is only readable still gives
        // its values.
        TakeUnchanged(rows);
        if (!skipped.empty() && !m_toldSkipped) {
            Log::Warning("PlayerPrefs: {} has rows that cannot be read, left as they are ({})", m_path,
                         Joined(skipped));
            m_toldSkipped = true;
        }
        switch (result.status) {
            case Status::Ok:
                m_state = FileState::Writable;
                return true;
            case Status::ReadOnly:
                // Enter must come before Tell, as it clears m_told when the kind of trouble
                // changes. Going from unavailable to read-only logs a new line; staying
                // unavailable over several saves does not.
                Enter(FileState::ReadOnly);
                Tell(fmt::format("PlayerPrefs: {} cannot be written ({}); using its values, changes will not be kept",
                                 m_path, result.reason));
                return false;
            default:
                Enter(FileState::Unavailable);
                Tell(fmt::format("PlayerPrefs: {} cannot be opened ({}); values kept in memory until it can be",
                                 m_path, result.reason));
                return false;
        }
    }

    // A new kind of trouble is told even when another one was.
    void Enter(FileState trouble) {
        if (trouble != m_state) m_told = false;
        m_state = trouble;
    }

    // For a file that is not a store: moved aside, a fresh one in its place.
    PrefsFile::Result StartAfresh(const std::string& reason, PrefsValues& rows,
                                  std::vector<std::string>& skipped) {
        std::string why;
        const std::string aside = PrefsFile::MoveAside(m_path, why);
        // The file could not be moved, so it is not touched further; the reason for the refusal
        // and the reason for the failed move go into one log line.
        if (aside.empty()) return {Status::Unavailable, reason + "; left where it is: " + why};
        Log::Warning("PlayerPrefs: {} cannot be read ({}); moved aside to {}, starting with defaults", m_path, reason,
                     aside);
        return m_file.Open(m_path, rows, skipped);
    }

    // The file's values, except where this run has changed a key since.
    void TakeUnchanged(PrefsValues& rows) {
        // After a delete-all nothing from the file counts any more. Otherwise, with coins set to 5
        // in memory and rows coins=3 and level=2 in the file, coins stays 5 and level becomes 2.
        if (m_deleteAll) return;
        for (auto& [key, value] : rows)
            if (m_dirty.count(key) == 0) m_values.insert_or_assign(key, std::move(value));
    }

    // Marks are cleared only after a successful write, so a failed one leaves them for a later
    // save. reopenWhenBad allows one recovery: the second attempt passes false, and another
    // NotOurs then ends in the log line instead of a loop.
    void Write(bool reopenWhenBad) {
        const PrefsFile::Result result = m_file.Write(m_values, m_dirty, m_deleteAll);
        switch (result.status) {
            case Status::Ok:
                m_dirty.clear();
                m_deleteAll = false;
                if (m_told) Log::Info("PlayerPrefs: {} saved again", m_path);
                m_told = false;
                return;
            case Status::NotOurs:
                if (!reopenWhenBad) break;
                // It went bad under us: open it again (moved aside when it is no store any more) and write
                // everything this run knows.
                m_file.Close();
                // Set before Connect, so that its merge skips whatever the reopened file holds and
                // memory wins. All known keys are marked because the new file may have none of
                // them. If Connect fails, the marks stay and a later save can still write
                // everything.
                m_deleteAll = true;
                for (const auto& entry : m_values) m_dirty.insert(entry.first);
                if (Connect()) Write(false);
                return;
            case Status::ReadOnly:
                m_file.Close();
                Enter(FileState::ReadOnly);
                Tell(fmt::format("PlayerPrefs: {} cannot be written any more ({}); changes will not be kept", m_path,
                                 result.reason));
                return;
            case Status::Unavailable:
                break;
        }
        Tell(fmt::format("PlayerPrefs: saving {} failed ({}); changes are kept for the next save", m_path,
                         result.reason));
    }

    // Says what went wrong once, until a save works again.
    void Tell(const std::string& line) {
        if (m_told) return;
        Log::Warning("{}", line);
        m_told = true;
    }

    PrefsFile m_file;
    FileState m_state = FileState::Writable;
    // Means that a path has been taken up, not that the file could be opened; m_state tells that.
    bool m_open = false;
    std::string m_path;
    std::string m_requestedPath;  // the path given to Open; empty for the default
    PrefsValues m_values;
    std::unordered_set<std::string> m_dirty;  // keys whose row must be written or deleted
    // The file's old rows are to go, whatever keys they have.
    bool m_deleteAll = false;
    bool m_told = false;         // the current trouble with the file has been logged
    bool m_toldSkipped = false;  // so have the rows that cannot be read
};

Store& TheStore() { return EngineContext::Get<Store>(); }

// The value is copied out before the lock is released. A key stored under another type counts as
// missing here: after SetFloat, GetInt on that key gives its default, with no conversion and no
// log line, although HasKey says true.
template <typename T>
T GetAs(const std::string& key, const T& defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const PrefsValue* value = store.Find(key);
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

// Does not open the store. Before the first use it works out the default from the environment at
// that moment.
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
        // With HOME=/home/a the base is /home/a/.local/share; without HOME it is ./.local/share,
        // relative to the working directory.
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
    // On a store not yet in use this opens the file and reads it, but there is nothing pending to
    // write.
    store.EnsureOpenLocked();
    store.SaveLocked();
}

// Does not open the store, so it is false before first use. With a read-only file it stays true
// after a save, as the marks are kept.
bool PlayerPrefs::HasPendingChanges() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.HasPendingLocked();
}

}  // namespace engine
