/*
 * Checks the SDK's local store, which keeps its values in PlayerPrefs: defaults on a fresh
 * install, survival across restarts, limits on values, and when changes are saved. SdkRig opens
 * the preferences and creates the store, so it must exist before dbLocal::_get() is used. A setter
 * saves at once unless a SaveBatch is open; then the changes stay pending until the outermost
 * batch ends. Some checks read PlayerPrefs directly, to see the stored keys and not just what the
 * store returns.
 */
#include "sdk/ads/store/dbLocal.h"

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ads/common/SdkClock.h"
#include "tests/sdk/support/SdkRig.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>

namespace {

using tavik::ads::sdk::dbLocal;
using tavik::ads::sdk::EAdUnitType;
using testing_support::SdkRig;

TEST(dbLocal, FreshInstallGetsTheDefaults) {
    SdkRig rig;
    rig.Create();
    dbLocal& store = *dbLocal::_get();
    // Reading the flag uses it up: the first call returns true and the next one false.
    EXPECT_TRUE(store._firstStart());
    EXPECT_FALSE(store._firstStart());
    EXPECT_EQ(store._sessionPeriod(), 13);
    EXPECT_EQ(store._videoVolume(), 21);
    EXPECT_EQ(store._installRefferer(), "");
    EXPECT_EQ(store.GetScenarioRules(EAdUnitType::E::_BANNER), dbLocal::DEFAULT_RULES_BANNER);
    EXPECT_EQ(store.GetScenarioRules(EAdUnitType::E::_INTERSTITIAL), dbLocal::DEFAULT_RULES_INTERSTITIAL);
    EXPECT_EQ(store.GetScenarioRules(EAdUnitType::E::_REWARD), dbLocal::DEFAULT_RULES_REWARD);
    EXPECT_EQ(engine::PlayerPrefs::GetString("mk_scenarioRules_gametop"), R"({"A":3})");
    // The fallback of -5 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tavik_dbLocal_6.0.2", -5), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mk_rewardCountShowing24"), 55);
    EXPECT_TRUE(store._isRewardAvailable());

    // An empty rule string does not blank the rules; reading them gives the default again.
    store.SetScenarioRules(EAdUnitType::E::_BANNER, "");
    EXPECT_EQ(store.GetScenarioRules(EAdUnitType::E::_BANNER), dbLocal::DEFAULT_RULES_BANNER);
}

TEST(dbLocal, ARestartKeepsWhatWasStored) {
    // The directory is declared outside both blocks so that the file outlives the first rig. The
    // blocks end the first run before the second opens the same file.
    const testing_support::TempDir dir("sdk-restart");
    const std::string path = dir.File("prefs.db");
    {
        SdkRig install(path);
        install.Create();
        EXPECT_TRUE(dbLocal::_get()->_firstStart());
        dbLocal::_get()->Set_sessionPeriod(50);
        dbLocal::_get()->Set_installRefferer("utm_source=x");
    }
    {
        SdkRig restart(path);
        restart.Create();
        EXPECT_FALSE(dbLocal::_get()->_firstStart());
        EXPECT_EQ(dbLocal::_get()->_sessionPeriod(), 50);  // the defaults were not written again
        EXPECT_EQ(dbLocal::_get()->_installRefferer(), "utm_source=x");
    }
}

// Lower values, zero and negatives come back as 10, while 11 is kept as it is.
TEST(dbLocal, SessionPeriodIsAtLeastTen) {
    SdkRig rig;
    rig.Create();
    for (const auto& [written, stored] : {std::pair{5, 10}, {10, 10}, {11, 11}, {-3, 10}, {0, 10}}) {
        dbLocal::_get()->Set_sessionPeriod(written);
        EXPECT_EQ(dbLocal::_get()->_sessionPeriod(), stored) << written;
    }
}

// A reward is available while fewer than the daily maximum were shown and the next time is still
// ahead. With 2 of 3 shown, now + 100 passes and now - 100 fails. A maximum of -1 lifts both
// conditions, so 99 shown with a past time still passes. A maximum of 0 allows none.
// _isRewardTimeOk returns the next time minus the current time.
TEST(dbLocal, RewardAvailabilityFollowsLimitCountAndTime) {
    SdkRig rig;
    rig.Create();
    // Read once for all cases. The expected differences are exact, so they hold only while the
    // store's clock shows this same second.
    const int now = tavik::ads::sdk::SdkClock::GetUnixTimeStamp();
    const struct {
        int perDayMax, shown, next;
        bool available;
        int timeOk;
    } cases[] = {
        {3, 2, now + 100, true, 100},
        {3, 2, now - 100, false, -100},
        {3, 3, now + 100, false, 100},
        {-1, 99, now - 100, true, -100},
        {0, 0, now + 5, false, 5},
        // Server values at the ends of the range must not overflow the difference.
        {3, 0, INT_MIN, false, INT_MIN},
        {3, 0, INT_MAX, true, INT_MAX - now},
    };
    for (const auto& c : cases) {
        dbLocal::_get()->SetRewardData(c.perDayMax, c.shown, c.next);
        EXPECT_EQ(dbLocal::_get()->_isRewardAvailable(), c.available) << c.perDayMax << " " << c.shown;
        EXPECT_EQ(dbLocal::_get()->_isRewardTimeOk(), c.timeOk) << c.perDayMax << " " << c.shown;
    }
}

}  // namespace

namespace {

TEST(dbLocal, ABatchWritesItsChangesWithOneSaveWhenTheLastBatchEnds) {
    SdkRig rig;
    rig.Create();
    dbLocal& store = *dbLocal::_get();
    store.Set_videoVolume(30);
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingChanges());  // saved at once outside a batch
    {
        // A batch lasts as long as its variable, so it needs a name; an unnamed temporary would
        // end on this same line.
        const dbLocal::SaveBatch outer;
        store.Set_videoVolume(31);
        {
            const dbLocal::SaveBatch inner;
            store.Set_sessionPeriod(20);
            store.SetRewardData(3, 1, 0);
        }
        EXPECT_TRUE(engine::PlayerPrefs::HasPendingChanges());  // the outer batch still holds them
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingChanges());
    EXPECT_EQ(store._videoVolume(), 31);
    EXPECT_EQ(store._sessionPeriod(), 20);
}


// The ad plugin reports the video volume on its own thread while the main loop runs batches.
TEST(dbLocal, SettersFromAnotherThreadMeetBatchesSafely) {
    SdkRig rig;
    rig.Create();
    dbLocal& store = *dbLocal::_get();
    std::atomic<bool> plugin{true};
    std::thread pluginThread([&] {
        // The volumes written here depend on timing, so a final 77 after the loop gives the test a
        // known last value.
        for (int volume = 0; plugin.load(); volume = (volume + 1) % 100) store.Set_videoVolume(volume);
        store.Set_videoVolume(77);
    });
    for (int round = 0; round < 200; ++round) {
        const dbLocal::SaveBatch batch;
        store.Set_sessionPeriod(11 + round);
        // Both batches end with the round, in reverse order of declaration, so this inner one
        // closes first and the outer one last.
        const dbLocal::SaveBatch inner;
        store.SetRewardData(3, round, 0);
    }
    // The flag must be cleared before the join, or the thread would loop on and the join would
    // never return.
    plugin = false;
    pluginThread.join();

    EXPECT_FALSE(engine::PlayerPrefs::HasPendingChanges());
    const std::string path = rig.prefsPath();
    // Closing and reopening makes the checks below depend on what reached the file, not on values
    // still in memory.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
    EXPECT_EQ(store._videoVolume(), 77);
    // The last round is 199, so the period ends at 210 and the shown count at 199.
    EXPECT_EQ(store._sessionPeriod(), 11 + 199);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(dbLocal::mk_rewardCountShowing24), 199);
}

}  // namespace
