// Showing what has loaded: interstitial period and close callback, reward limits and answers, the banner's
// pause and display time, and the game top's rotation.
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/common/SdkClock.h"
#include "sdk/ads/scenarios/ScenarioBanner.h"
#include "sdk/ads/scenarios/ScenarioGameTop.h"
#include "sdk/ads/scenarios/ScenarioInterstitial.h"
#include "sdk/ads/scenarios/ScenarioReward.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "sdk/ads/store/dbLocal.h"
#include "tests/sdk/support/AdsRig.h"

#include <gtest/gtest.h>

namespace {

using namespace tavik::ads::sdk;
using testing_support::AdsRig;
using testing_support::ScriptedAdUnit;
using Network = EAdNetworkType::E;
using Type = EAdUnitType::E;

class ScenarioShowTest : public ::testing::Test {
protected:
    void Create() {
        rig.Create();
        ThreadTimer::_get()->SetSessionPeriod(1000000);
    }
    void Rules(Type type, const std::string& queue) {
        Qurator::_get()->ParseScenarioNew(type, R"({"Q":[)" + queue + "]}", false);
    }
    ScriptedAdUnit& Unit(Type type, Network network = Network::_ADMOB) { return rig.Unit(type, network); }

    AdsRig rig;
};

TEST_F(ScenarioShowTest, InterstitialKeepsItsPeriodAndCallsBackWhenClosed) {
    rig.settings().m_interstitialPeriodShow = 30;
    Create();
    Rules(Type::_INTERSTITIAL, R"({"A":1,"R":[{"U":3,"A":3,"L":-1,"S":3,"P":0}]})");
    ScenarioInterstitial& interstitial = *ScenarioInterstitial::_get();
    ScriptedAdUnit& unit = Unit(Type::_INTERSTITIAL);
    unit.Loaded();
    int closed = 0;
    ASSERT_TRUE(interstitial.Show([&] { ++closed; }));
    EXPECT_EQ(unit.shows, std::vector<int>{3});
    unit.Showing();
    EXPECT_EQ(interstitial._listRules()->size(), 1u);  // a shown ad never spends an unlimited rule
    EXPECT_EQ(closed, 0);
    unit.Closed();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(unit.loads.size(), 2u);  // the next one loads

    unit.Loaded();
    rig.sdk().RunSeconds(10.0);
    EXPECT_FALSE(interstitial.Show([&] { ++closed; }));
    EXPECT_EQ(unit.shows.size(), 1u);  // refused before the unit is asked
    rig.sdk().RunSeconds(20.0);
    ASSERT_TRUE(interstitial.Show(nullptr));
    unit.Closed();  // no callback given: nothing to call
    EXPECT_EQ(closed, 1);

    // Shows that fail report one error per run of failures.
    rig.sdk().RunSeconds(31.0);
    EXPECT_FALSE(interstitial.Show(nullptr));  // still loading
    rig.sdk().RunSeconds(31.0);
    EXPECT_FALSE(interstitial.Show(nullptr));
    unit.Loaded();
    rig.sdk().RunSeconds(31.0);
    EXPECT_TRUE(interstitial.Show(nullptr));
    unit.Closed();
    rig.sdk().RunSeconds(31.0);
    EXPECT_FALSE(interstitial.Show(nullptr));
    rig.sdk().Frame();
    const auto errors = rig.server().Requests("/api/ETShowError");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Field("AdNetworkId"), "0");
    EXPECT_EQ(errors[0].Field("AdPriceLevel"), "0");
    EXPECT_EQ(errors[0].Field("TavikAdId"), "not333");
    EXPECT_EQ(errors[0].Field("AdTypeId"), "1");
    EXPECT_EQ(errors[0].Field("Error"), "_ShowFirstAvailableAdUnit");
}

TEST_F(ScenarioShowTest, RewardFollowsTheDailyLimitUnlessIgnoredAndReportsTheOutcome) {
    Create();
    Rules(Type::_REWARD, R"({"A":2,"R":[{"U":5,"A":3,"L":-1,"S":30,"P":0}]})");
    ScenarioReward& reward = *ScenarioReward::_get();
    ScriptedAdUnit& unit = Unit(Type::_REWARD);
    std::vector<std::tuple<bool, std::string, std::string>> answers;
    auto record = [&](bool finished, const std::string& key, const std::string& value) {
        answers.emplace_back(finished, key, value);
    };

    EXPECT_FALSE(reward.IsReady());
    reward.Show(record, false, "k0", "v0");  // nothing loaded
    unit.Loaded();
    EXPECT_TRUE(reward.IsReady());
    const int now = SdkClock::GetUnixTimeStamp();
    dbLocal::_get()->SetRewardData(3, 3, now - 10);  // the daily limit is reached
    reward.Show(record, false, "k1", "v1");
    EXPECT_TRUE(unit.shows.empty());
    reward.Show(record, true, "k2", "v2");  // ignoring the limit
    EXPECT_EQ(unit.shows, std::vector<int>{30});
    EXPECT_TRUE(reward._isShowIgnorem());
    unit.Showing();
    unit.Closed(true);
    EXPECT_EQ(answers, (std::vector<std::tuple<bool, std::string, std::string>>{
                           {false, "k0", "v0"}, {false, "k1", "v1"}, {true, "k2", "v2"}}));
    EXPECT_EQ(unit.loads.size(), 2u);

    dbLocal::_get()->SetRewardData(3, 2, now + 100);
    EXPECT_EQ(reward.RewardGetTimeToShowing(), 100);
    dbLocal::_get()->SetRewardData(3, 2, now - 100);
    EXPECT_EQ(reward.RewardGetTimeToShowing(), 0);
}

TEST_F(ScenarioShowTest, RewardsNotUsedAnswerAtOnce) {
    rig.settings().m_rewardIsUse = false;
    Create();
    int notEarned = 0;
    ScenarioReward::_get()->Show([&](bool finished, const std::string&, const std::string&) { notEarned += !finished; },
                                 true, "", "");
    EXPECT_EQ(notEarned, 1);
    ScenarioReward::_get()->Show(nullptr, true, "", "");  // no callback: nothing to call, no crash
}

TEST_F(ScenarioShowTest, BannerShowsWhileUnpausedForItsTimeAndThenLoadsTheNext) {
    rig.settings().me_bannerGravity = EGravity::TOP;
    Create();
    Rules(Type::_BANNER, R"({"A":0,"R":[{"U":1,"A":3,"L":-1,"S":30,"P":0}]})");
    ScenarioBanner& banner = *ScenarioBanner::_get();
    ScriptedAdUnit& unit = Unit(Type::_BANNER);

    // Unpaused while still loading: the show fails and a new load starts, now to be shown when loaded.
    banner.SetPause(false);
    EXPECT_FALSE(banner._isShow());
    ASSERT_EQ(unit.loads.size(), 2u);
    EXPECT_FALSE(unit.loads[0].isLoadedAndShowing);
    EXPECT_TRUE(unit.loads[1].isLoadedAndShowing);
    unit.Loaded();
    EXPECT_TRUE(banner._isShow());
    EXPECT_EQ(unit.shows, std::vector<int>{30});

    // Shown 10 s, hidden 60 s, shown again: the countdown goes on from where it stopped.
    rig.sdk().RunSeconds(10.0);
    banner.SetPause(true);
    EXPECT_EQ(unit.hides, 1);
    rig.sdk().RunSeconds(60.0);
    EXPECT_EQ(unit.destroys, 0);
    banner.SetPause(false);
    EXPECT_EQ(unit.shows.size(), 2u);
    rig.sdk().RunSeconds(18.0);
    EXPECT_EQ(unit.destroys, 0);
    rig.sdk().RunSeconds(4.0);
    EXPECT_EQ(unit.destroys, 1);
    EXPECT_FALSE(banner._isShow());
    EXPECT_EQ(unit.loads.size(), 3u);

    banner.SetGravity();
    EXPECT_EQ(unit.gravities, std::vector<EGravity>{EGravity::TOP});
}

// Started awake the banner is not paused: its first load is one to show, the ad goes on screen once
// loaded with no BannerShow, and its countdown runs to the next load. (Started asleep, the load is not one
// to show: BannerShowsWhileUnpausedForItsTimeAndThenLoadsTheNext.)
TEST_F(ScenarioShowTest, BannerStartedAwakeShowsItsFirstAdWithoutBeingAsked) {
    rig.settings().m_bannerStartAwake = true;
    Create();
    Rules(Type::_BANNER, R"({"A":0,"R":[{"U":1,"A":3,"L":-1,"S":30,"P":0}]})");
    ScenarioBanner& banner = *ScenarioBanner::_get();
    ScriptedAdUnit& unit = Unit(Type::_BANNER);
    EXPECT_FALSE(banner._isPause());
    ASSERT_EQ(unit.loads.size(), 1u);
    EXPECT_TRUE(unit.loads[0].isLoadedAndShowing);
    unit.Loaded();
    EXPECT_TRUE(banner._isShow());
    EXPECT_EQ(unit.shows, std::vector<int>{30});
    EXPECT_EQ(ThreadTimer::_get()->bannerTime(), 30);
    rig.sdk().RunSeconds(31.0);
    EXPECT_EQ(unit.destroys, 1);
    ASSERT_EQ(unit.loads.size(), 2u);
    EXPECT_TRUE(unit.loads[1].isLoadedAndShowing);
}

TEST_F(ScenarioShowTest, GameTopRotatesThroughItsEntries) {
    rig.settings().m_gameTopStartAwake = true;
    Create();
    Qurator::_get()->OnInit(Type::_SELECT,
                            R"({"G":{"TopShowTime":5},"Q":[{"A":3,"R":[{"T":"a","C":"ca","I":"ia","R":1},)"
                            R"({"T":"b","C":"cb","I":"ib","R":2},{"T":"c","C":"cc","I":"ic","R":3}]}]})");
    ScriptedAdUnit& unit = Unit(Type::_GAME_TOP, Network::_GAME_OFFERS);
    for (int shown = 0; shown < 6; ++shown) {
        unit.Loaded();
        ASSERT_EQ(unit.shows.back(), 5);
        rig.sdk().RunSeconds(5.5);
    }
    std::vector<int> served;
    for (const auto& load : unit.loads) served.push_back(load.ruleId);
    EXPECT_EQ(served, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(unit.loads[1].json, R"({"C":"cb","I":"ib","T":"b","R":2})");
    EXPECT_EQ(ScenarioGameTop::_get()->GetBlockInfoGameTopAll().size(), 3u);
    EXPECT_EQ(ScenarioGameTop::_get()->_listRules()->size(), 3u);  // nothing is used up

    // A failed load moves on too.
    unit.FailedToLoad();
    EXPECT_EQ(unit.loads.back().ruleId, 1);

    // One entry is served once.
    Qurator::_get()->ParseScenarioNew(Type::_GAME_TOP, R"({"Q":[{"A":3,"R":[{"T":"solo"}]}]})", false);
    const std::size_t before = unit.loads.size();
    unit.Loaded();
    rig.sdk().RunSeconds(5.5);
    unit.FailedToLoad();
    EXPECT_EQ(unit.loads.size(), before);
    EXPECT_EQ(rig.server().Count("/api/init") + rig.server().Count("/api/gs"), 0);  // it never asks for more
}

constexpr const char* kThreeTops = R"({"G":{"TopShowTime":5},"Q":[{"A":3,"R":[{"T":"a"},{"T":"b"},{"T":"c"}]}]})";

std::vector<int> Served(const ScriptedAdUnit& unit) {
    std::vector<int> served;
    for (const auto& load : unit.loads) served.push_back(load.ruleId);
    return served;
}

// Entries that all fail inside the load: one round, then the rotation rests until it is asked again.
TEST_F(ScenarioShowTest, AGameTopWhoseEntriesAllFailAtOnceStopsAfterOneRound) {
    Create();
    rig.units().failAtOnce = true;
    Qurator::_get()->OnInit(Type::_SELECT, kThreeTops);
    const ScriptedAdUnit& unit = Unit(Type::_GAME_TOP, Network::_GAME_OFFERS);
    EXPECT_EQ(Served(unit), (std::vector<int>{0, 1, 2}));
    ScenarioGameTop::_get()->SetPause(false);  // the game shows the game top: a new round
    EXPECT_EQ(Served(unit), (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

// Failures reported later: each one moves on, but a round in which nothing loaded ends the rotation; a
// load that succeeds starts the count again.
TEST_F(ScenarioShowTest, AGameTopWhoseEntriesAllFailLaterStopsAfterOneRound) {
    Create();
    Qurator::_get()->OnInit(Type::_SELECT, kThreeTops);
    ScriptedAdUnit& unit = Unit(Type::_GAME_TOP, Network::_GAME_OFFERS);
    for (int i = 0; i < 3; ++i) unit.FailedToLoad();
    EXPECT_EQ(Served(unit), (std::vector<int>{0, 1, 2}));

    ScenarioGameTop::_get()->SetPause(false);
    unit.Loaded();
    ASSERT_EQ(unit.shows.size(), 1u);
    rig.sdk().RunSeconds(5.5);  // its time is over: the next entry loads
    for (int i = 0; i < 3; ++i) unit.FailedToLoad();
    EXPECT_EQ(Served(unit), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
}

}  // namespace
