/*
 * Builds a small package on disk and points the application at it; the old data path is saved
 * before the switch and put back at the end, so nested packages must be destroyed in reverse order
 * of creation.
 */
#include "tests/engine/net/support/TempPackage.h"

#include "engine/platform/Application.h"

#include <fstream>

namespace testing_support {

TempPackage::TempPackage() : m_previousDataPath(engine::Application::dataPath()) {
    std::filesystem::create_directories(root() / "Resources");
    std::filesystem::create_directories(root() / "StreamingAssets");
    std::filesystem::create_directories(outside());
    std::ofstream(secret(), std::ios::binary) << "secret";
    engine::Application::SetDataPath(root().string());
}

// Runs before m_dir is destroyed, so the data path no longer names the folder by then.
TempPackage::~TempPackage() { engine::Application::SetDataPath(m_previousDataPath); }

std::filesystem::path TempPackage::Write(const std::string& relative, const std::string& content) const {
    const std::filesystem::path file = root() / relative;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the content is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

void TempPackage::Link(const std::string& relative, const std::filesystem::path& target) const {
    const std::filesystem::path link = root() / relative;
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(target, link);
}

}  // namespace testing_support
