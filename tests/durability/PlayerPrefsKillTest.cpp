#include "engine/prefs/PlayerPrefs.h"
#include "tests/durability/KilledChild.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

using engine::PlayerPrefs;

namespace {

constexpr int kKeys = 100;
constexpr int kRounds = 40;

std::string Key(int k) {
    std::string key = "key";
    key += std::to_string(k);
    return key;
}

std::string Text(int generation) {
    return std::string(static_cast<size_t>(generation % 50), static_cast<char>('a' + generation % 26));
}

// Save number `generation`: every key holds it, a text and a float follow it, one key exists on odd
// saves only, and every eighth save starts from an empty store.
void WriteGeneration(int generation) {
    if (generation % 8 == 0) PlayerPrefs::DeleteAll();
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt(Key(k), generation);
    PlayerPrefs::SetString("text", Text(generation));
    PlayerPrefs::SetFloat("half", static_cast<float>(generation) * 0.5f);
    if (generation % 2 == 1)
        PlayerPrefs::SetInt("odd", generation);
    else
        PlayerPrefs::DeleteKey("odd");
    PlayerPrefs::SetInt("generation", generation);
}

// Whether the open store holds save `generation` and nothing of any other save (0: nothing saved yet).
::testing::AssertionResult HoldsExactly(int generation) {
    if (generation == 0) {
        if (PlayerPrefs::HasKey(Key(0)) || PlayerPrefs::HasKey("text"))
            return ::testing::AssertionFailure() << "not empty";
        return ::testing::AssertionSuccess();
    }
    for (int k = 0; k < kKeys; ++k)
        if (PlayerPrefs::GetInt(Key(k), -1) != generation)
            return ::testing::AssertionFailure() << Key(k) << " holds " << PlayerPrefs::GetInt(Key(k), -1);
    if (PlayerPrefs::GetString("text", "none") != Text(generation)) return ::testing::AssertionFailure() << "text";
    if (PlayerPrefs::GetFloat("half") != static_cast<float>(generation) * 0.5f)
        return ::testing::AssertionFailure() << "half";
    if (PlayerPrefs::HasKey("odd") != (generation % 2 == 1) ||
        (generation % 2 == 1 && PlayerPrefs::GetInt("odd") != generation))
        return ::testing::AssertionFailure() << "odd";
    return ::testing::AssertionSuccess();
}

// A process saving over and over is killed at random moments, each round reopening what the last one
// left: every time the store opens without complaint and holds one whole save, the last one the child
// reported or the one it completed but had no time to report.
TEST(PlayerPrefsKill, AKilledStoreHoldsTheLastCompletedSaveOrTheOneBefore) {
    const testing_support::TempDir dir("kill-prefs");
    ::setenv("CARWASH_PREFS", dir.File("default.sqlite").c_str(), 1);
    const std::string path = dir.File("prefs.sqlite");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int stored = 0;
    for (int round = 0; round < kRounds; ++round) {
        KilledChild child([&path](const KilledChild::Report& report) {
            PlayerPrefs::Open(path);
            for (int generation = PlayerPrefs::GetInt("generation") + 1;; ++generation) {
                WriteGeneration(generation);
                PlayerPrefs::Save();
                report(generation);
            }
        });
        // Sometimes while it opens the store, mostly in the middle of its saves.
        ASSERT_TRUE(child.KillAtRandomMoment(random, 6, 1500));
        const int reported = child.LastReport().value_or(stored);

        testing_support::LogCapture log;
        PlayerPrefs::Open(path);
        const int found = PlayerPrefs::GetInt("generation");
        EXPECT_TRUE(log.Warnings().empty()) << "round " << round << ": " << log.Warnings().front();
        ASSERT_TRUE(found == reported || found == reported + 1) << "round " << round << ": found save " << found
                                                                << ", last reported " << reported;
        ASSERT_TRUE(HoldsExactly(found)) << "round " << round << ", save " << found;
        PlayerPrefs::Close();
        stored = found;
    }
    EXPECT_GT(stored, kRounds);  // the children did save, round after round
}

}  // namespace
