#pragma once

#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>

namespace testing_support {

// An asset package of the test's own in a temporary folder, made the application's data path while it
// lives (the previous one comes back after). Beside the package lies a folder that is not part of it.
//   package/Resources/, package/StreamingAssets/   the package folders, empty at first
//   outside/secret.txt                            a file the package must not reach
class TempPackage {
public:
    TempPackage();
    ~TempPackage();
    TempPackage(const TempPackage&) = delete;
    TempPackage& operator=(const TempPackage&) = delete;

    std::filesystem::path root() const { return m_dir.path() / "package"; }
    std::filesystem::path outside() const { return m_dir.path() / "outside"; }
    std::filesystem::path secret() const { return outside() / "secret.txt"; }
    // Writes a file at `relative` below the package root, making its folders; returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const;
    // A symbolic link at `relative` below the package root that points at `target`.
    void Link(const std::string& relative, const std::filesystem::path& target) const;
    // "file://" followed by `path` as written: no escaping.
    static std::string Url(const std::filesystem::path& path) { return "file://" + path.string(); }

private:
    TempDir m_dir{"package"};
    std::string m_previousDataPath;
};

}  // namespace testing_support
