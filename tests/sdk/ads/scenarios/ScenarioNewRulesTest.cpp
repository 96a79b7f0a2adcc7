// When a scenario's rules run out: the server at most every 55 s, the stored defaults at most every 21 s,
// and a wait in between, all on the test clock against the local maker server.
#include "sdk/ads/common/SdkClock.h"
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/scenarios/ScenarioInterstitial.h"
#include "sdk/ads/scenarios/ScenarioReward.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "sdk/ads/store/dbLocal.h"
#include "tests/sdk/support/AdsRig.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace tavik::ads::sdk;
using testing_support::AdsRig;
using Network = EAdNetworkType::E;
using Type = EAdUnitType::E;

// One unlimited AdMob interstitial rule; its only level failing spends it.
constexpr const char* kOneRule = R"({"Q":[{"A":1,"R":[{"U":31,"A":3,"L":-1,"S":3,"P":2}]}]})";

class ScenarioNewRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Create();
        ThreadTimer::_get()->SetSessionPeriod(1000000);
        rig.server().SetDocument("/api/init", kOneRule);
        rig.server().SetDocument("/api/gs", kOneRule);
    }
    ScenarioInterstitial& interstitial() { return *ScenarioInterstitial::_get(); }
    int LoadsOfRule(int ruleId) {
        int count = 0;
        for (const auto& load : rig.Unit(Type::_INTERSTITIAL, Network::_ADMOB).loads) count += load.ruleId == ruleId;
        return count;
    }
    // Fails loads until the list has run out: one for the single unlimited rule, 1 + 2 * 2 + 3 * 3 for the
    // defaults (each limited rule is spent once per show at every level from high down to its own).
    void RunOut(int failures) {
        auto& unit = rig.Unit(Type::_INTERSTITIAL, Network::_ADMOB);
        for (int i = 0; i < failures; ++i) unit.FailedToLoad();
    }
    static constexpr int kDefaults = 14;

    AdsRig rig;
};

TEST_F(ScenarioNewRulesTest, ServerThenDefaultsThenAWaitOf17Seconds) {
    Qurator::_get()->ParseScenarioNew(Type::_INTERSTITIAL, kOneRule, false);
    ASSERT_EQ(LoadsOfRule(31), 1);

    // First run-out on a fresh scenario: the server, with the init request while no init has been read.
    RunOut(1);
    rig.sdk().Frame();
    const auto inits = rig.server().Requests("/api/init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].Field("AdTypeId"), "1");
    EXPECT_EQ(inits[0].Field("ResetQueue"), "1");
    EXPECT_FALSE(inits[0].HasField("AdTypeList"));
    EXPECT_TRUE(Qurator::_get()->_isInitDone());
    EXPECT_EQ(LoadsOfRule(31), 2);  // the answer's rule

    // 10 s later: the stored defaults (three AdMob rules, rule id 0).
    rig.sdk().RunSeconds(10.0);
    RunOut(1);
    EXPECT_EQ(rig.server().Count("/api/init") + rig.server().Count("/api/gs"), 1);
    ASSERT_EQ(LoadsOfRule(0), 1);
    EXPECT_EQ(interstitial()._listRules()->size(), 3u);

    // 5 s after that: nothing may be asked yet; it waits min(21 - 5, 55 - 15) + 1 = 17 s.
    rig.sdk().RunSeconds(5.0);
    testing_support::LogCapture log;
    RunOut(kDefaults);
    EXPECT_TRUE(interstitial()._isWaiting());
    EXPECT_EQ(log.CountContaining("--->> GetNewScenario: _INTERSTITIAL WAIT"), 1);
    const double waitFrom = rig.sdk().gameTime();
    const int defaultLoads = LoadsOfRule(0);
    while (LoadsOfRule(0) == defaultLoads && rig.sdk().gameTime() < waitFrom + 30.0) rig.sdk().Frame(0.1);
    EXPECT_NEAR(rig.sdk().gameTime() - waitFrom, 17.0, 0.25);
    EXPECT_FALSE(interstitial()._isWaiting());
    EXPECT_EQ(rig.server().Count("/api/init") + rig.server().Count("/api/gs"), 1);  // defaults again, 22 s on

    // Past 55 s since the first request: the server again, now with the scenario request.
    rig.sdk().RunSeconds(24.0);
    RunOut(kDefaults);
    rig.sdk().Frame();
    const auto gs = rig.server().Requests("/api/gs");
    ASSERT_EQ(gs.size(), 1u);
    EXPECT_EQ(gs[0].Field("AdTypeId"), "1");
    EXPECT_EQ(gs[0].Field("ResetQueue"), "1");
    EXPECT_EQ(LoadsOfRule(31), 3);
}

TEST_F(ScenarioNewRulesTest, AScenarioAnswerThatFailsBringsTheDefaultsAndAWarning) {
    Qurator::_get()->OnInit(Type::_SELECT, kOneRule);
    rig.server().Script("/api/gs", {testing_support::MakerServer::Mode::Status500});
    RunOut(1);
    rig.sdk().Frame();
    ASSERT_EQ(rig.server().Count("/api/gs"), 1);
    EXPECT_EQ(LoadsOfRule(0), 1);  // the defaults
    const auto reports = rig.server().Requests("/report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("Details"), "U_SDK: TQurator_Scenario: ParseScenario : _INTERSTITIAL: !!!");
    EXPECT_EQ(reports[0].Field("Report"), "402: the answer is empty :: _json.count = 0");
}

// An answer with no list for the type, and stored defaults without one either: the scenario has run out
// and must not stay empty; it keeps asking, the stored defaults every 21 s and the server every 55 s.
TEST_F(ScenarioNewRulesTest, AnAnswerWithoutRulesForTheTypeIsAskedAgainAfterItsThrottle) {
    dbLocal::_get()->SetScenarioRules(Type::_INTERSTITIAL, R"({"A":1})");
    rig.server().SetDocument("/api/init", R"({"Q":[]})");
    Qurator::_get()->ParseScenarioNew(Type::_INTERSTITIAL, kOneRule, false);
    RunOut(1);
    rig.sdk().Frame();
    ASSERT_EQ(rig.server().Count("/api/init"), 1);
    EXPECT_TRUE(interstitial()._isWaiting());

    rig.sdk().RunSeconds(50.0);
    EXPECT_EQ(rig.server().Count("/api/gs"), 0);
    rig.sdk().RunSeconds(10.0);
    EXPECT_EQ(rig.server().Count("/api/gs"), 1);  // the init was read: now the scenario request
    EXPECT_EQ(LoadsOfRule(31), 2);
}

// A wait that cannot start (the SDK's object is inactive) must not leave the scenario waiting for ever:
// the next time its rules run out it asks as usual.
TEST_F(ScenarioNewRulesTest, AWaitThatCouldNotStartDoesNotBlockTheNextRequest) {
    Qurator::_get()->ParseScenarioNew(Type::_INTERSTITIAL, kOneRule, false);
    RunOut(1);  // the server
    rig.sdk().Frame();
    RunOut(1);  // the stored defaults
    ASSERT_EQ(LoadsOfRule(0), 1);
    rig.sdk().SetEntryActive(false);
    RunOut(kDefaults);  // nothing may be asked: a wait, refused
    EXPECT_FALSE(interstitial()._isWaiting());
    rig.sdk().SetEntryActive(true);

    rig.sdk().RunSeconds(22.0);
    Qurator::_get()->ParseScenarioNew(Type::_ALL, kOneRule, false);
    const int defaultLoads = LoadsOfRule(0);
    RunOut(1);
    EXPECT_EQ(LoadsOfRule(0), defaultLoads + 1);  // the stored defaults again, 22 s on
}

// A unit that throws inside its load: the SDK reports it and the scenario still loads afterwards.
TEST_F(ScenarioNewRulesTest, AUnitLoadThatThrowsBecomesACrashReport) {
    constexpr const char* kTwoRules =
        R"({"Q":[{"A":1,"R":[{"U":31,"A":3,"L":-1,"S":3,"P":2},{"U":32,"A":3,"L":-1,"S":3,"P":2}]}]})";
    Qurator::_get()->ParseScenarioNew(Type::_INTERSTITIAL, kTwoRules, false);
    auto& unit = rig.Unit(Type::_INTERSTITIAL, Network::_ADMOB);
    unit.throwingLoads = 1;
    unit.FailedToLoad();  // rule 31 is spent; the load of rule 32 throws
    rig.sdk().Frame();
    const auto reports = rig.server().Requests("/report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("Details"), "U_SDK: Scenario: RunLoadNextAdUnit: _INTERSTITIAL: ???");
    EXPECT_EQ(reports[0].Field("Report"), "401: scripted unit: load broke");

    Qurator::_get()->ParseScenarioNew(Type::_INTERSTITIAL, kTwoRules, false);
    EXPECT_EQ(LoadsOfRule(31), 2);
}

// The device's clock set back an hour holds up nothing measured within the run; times kept in the store
// (the reward's next show, a server time) still follow the device's clock.
TEST_F(ScenarioNewRulesTest, SettingTheClockBackHoldsUpNoThrottle) {
    Qurator::_get()->ParseScenarioNew(Type::_INTERSTITIAL, kOneRule, false);
    RunOut(1);
    rig.sdk().Frame();
    ASSERT_EQ(rig.server().Count("/api/init"), 1);
    const int now = SdkClock::GetUnixTimeStamp();
    dbLocal::_get()->SetRewardData(3, 0, now + 100);

    rig.sdk().SetWallClockShift(-3600.0);
    EXPECT_EQ(ScenarioReward::_get()->RewardGetTimeToShowing(), 3700);
    rig.sdk().RunSeconds(56.0);
    RunOut(1);
    rig.sdk().Frame();
    EXPECT_EQ(rig.server().Count("/api/gs"), 1);  // 56 s after the first request, not an hour and 56 s
    EXPECT_EQ(LoadsOfRule(31), 3);
}

TEST_F(ScenarioNewRulesTest, SettingTheClockBackHoldsUpNoInterstitialPeriod) {
    rig.settings().m_interstitialPeriodShow = 30;
    Qurator::_get()->ParseScenarioNew(Type::_INTERSTITIAL, kOneRule, false);
    auto& unit = rig.Unit(Type::_INTERSTITIAL, Network::_ADMOB);
    unit.Loaded();
    ASSERT_TRUE(interstitial().Show(nullptr));
    unit.Closed();
    unit.Loaded();
    rig.sdk().SetWallClockShift(-3600.0);
    rig.sdk().RunSeconds(29.0);
    EXPECT_FALSE(interstitial().Show(nullptr));
    rig.sdk().RunSeconds(2.0);
    EXPECT_TRUE(interstitial().Show(nullptr));
}

}  // namespace
