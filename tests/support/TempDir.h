#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh folder of the test's own under the system's temp folder, removed with everything in it when this
// ends. Its name carries the process and the running test, so parallel test programs never share one.
class TempDir {
public:
    explicit TempDir(const std::string& purpose = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The path of a file or folder inside it, as a string (what the engine's APIs take).
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace testing_support
