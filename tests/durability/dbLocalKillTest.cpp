#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ads/store/dbLocal.h"
#include "tests/durability/KilledChild.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

using engine::PlayerPrefs;
using tavik::ads::sdk::dbLocal;

namespace {

constexpr int kRounds = 30;

std::string RulesKey(const char* type) { return std::string(dbLocal::mk_scenarioRules) + type; }

// The marker and every default of the first start, as the open store holds them.
::testing::AssertionResult HoldsTheDefaults() {
    const struct {
        std::string key;
        int value;
    } ints[] = {{dbLocal::mk_version, 0},
                {dbLocal::mk_sessionPeriod, 13},
                {dbLocal::mk_videoVolume, 21},
                {dbLocal::mk_rewardCountPerDayMax, -1},
                {dbLocal::mk_rewardCountShowing24, 55},
                {dbLocal::mk_rewardNextShowAvailable, 0}};
    for (const auto& [key, value] : ints)
        if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key) != value)
            return ::testing::AssertionFailure() << key << " missing or wrong";
    const struct {
        std::string key;
        const char* rules;
    } strings[] = {{dbLocal::mk_installRefferer, ""},
                   {RulesKey("Banner"), dbLocal::DEFAULT_RULES_BANNER},
                   {RulesKey("Interstitial"), dbLocal::DEFAULT_RULES_INTERSTITIAL},
                   {RulesKey("Reward"), dbLocal::DEFAULT_RULES_REWARD},
                   {RulesKey("gametop"), dbLocal::DEFAULT_RULES_GAME_TOP}};
    for (const auto& [key, value] : strings)
        if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetString(key) != value)
            return ::testing::AssertionFailure() << key << " missing or wrong";
    return ::testing::AssertionSuccess();
}

// A process making the SDK's first start over and over (emptying the store in between) is killed at
// random moments. The store it leaves holds either no marker, and the next start writes every default,
// or the marker and every default: never a marker without defaults, which no start would ever fill in.
TEST(dbLocalKill, AFirstStartCutShortIsMadeWholeByTheNextStart) {
    const testing_support::TempDir dir("kill-sdk");
    ::setenv("CARWASH_PREFS", dir.File("default.sqlite").c_str(), 1);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 0; round < kRounds; ++round) {
        const std::string path = dir.File("prefs-" + std::to_string(round) + ".sqlite");
        KilledChild child([&path](const KilledChild::Report& report) {
            PlayerPrefs::Open(path);
            for (int start = 1;; ++start) {
                dbLocal::Create();
                dbLocal::DestroyInstance();
                PlayerPrefs::DeleteAll();
                PlayerPrefs::Save();
                report(start);
            }
        });
        ASSERT_TRUE(child.KillAtRandomMoment(random, 4, 800));

        testing_support::LogCapture log;
        PlayerPrefs::Open(path);
        EXPECT_TRUE(log.Warnings().empty()) << "round " << round << ": " << log.Warnings().front();
        if (PlayerPrefs::HasKey(dbLocal::mk_version)) {
            ASSERT_TRUE(HoldsTheDefaults()) << "round " << round << ": a marker without all the defaults";
        } else {
            dbLocal::Create();
            dbLocal::DestroyInstance();
            ASSERT_TRUE(HoldsTheDefaults()) << "round " << round << ": the next start did not write them";
        }
        PlayerPrefs::Close();
    }
}

}  // namespace
