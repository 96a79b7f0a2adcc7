#pragma once

#include "engine/core/EngineContext.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// "<prefix><n>", appended rather than added: GCC 12 warns wrongly (-Wrestrict) about "k" + std::to_string(n).
inline std::string NumberedKey(const char* prefix, int n) {
    std::string key = prefix;
    key += std::to_string(n);
    return key;
}

// Each test gets its own folder, and the default store points into it, so that no test reaches the
// preferences of the person running them.
class PrefsTest : public ::testing::Test {
public:
    void SetUp() override { ::setenv("CARWASH_PREFS", (dir / "default.sqlite").c_str(), 1); }

    void TearDown() override { engine::EngineContext::Reset(); }

    // The files in the test folder whose name starts with the given prefix.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        return found;
    }

    static void WriteBytes(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    testing_support::TempDir temp{"prefs"};
    std::filesystem::path dir = temp.path();
    std::string path = temp.File("prefs.sqlite");
};
