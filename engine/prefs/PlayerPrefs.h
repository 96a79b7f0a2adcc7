#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The persistent key-value store of the install: integer, float and string keys in one SQLite file.
// Reads come from memory; changes are pending until Save() writes them all in one transaction.
// Every function may be called from any thread.
class PlayerPrefs {
public:
    // Opens (or creates) the store file. Each trouble is logged once:
    // - a regular file that is not a store (not a database, damaged, another program's) is moved aside
    //   to path + ".corrupt-<unix time>" and a fresh store starts; nothing is ever deleted;
    // - a store that cannot be written (file or folder) is read and its values used; changes stay in
    //   memory only;
    // - anything else (a folder at the path, no file handles, a full disk) leaves the file as it is; the
    //   values set stay in memory and each Save tries the file again.
    // A row of a form this store never writes is skipped and left on disk. Until Open is called a default
    // file under the user's data folder is opened on first use.
    static void Open(const std::string& path);
    // Saves pending changes and closes the file; a later use opens the default file again.
    static void Close();
    static std::string Path();
    // The file used when Open is never called: $CARWASH_PREFS, else $XDG_DATA_HOME (or ~/.local/share)
    // + "/carwash/prefs.sqlite".
    static std::string DefaultPath();

    static void SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every pending change in one transaction. When it fails the changes stay pending for the next
    // Save, and the reason is logged once.
    static void Save();

    // True while changes wait for Save().
    static bool HasPendingChanges();
};

}  // namespace engine
