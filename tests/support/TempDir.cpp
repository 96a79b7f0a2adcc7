#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

namespace testing_support {

namespace {

std::string RunningTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) return "outside-a-test";
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests carry slashes in their names
    return name;
}

}  // namespace

TempDir::TempDir(const std::string& purpose) {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("carwash-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
              RunningTestName());
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ignored;  // a test that made a folder unreadable must not fail its own teardown
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace testing_support
