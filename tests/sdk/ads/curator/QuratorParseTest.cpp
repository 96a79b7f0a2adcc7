// What the curator makes of the documents it is handed: which queues and rules survive, what is applied,
// and how unreadable documents fall back.
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/common/SdkClock.h"
#include "sdk/ads/net/TRate.h"
#include "sdk/ads/scenarios/RuleCross.h"
#include "sdk/ads/scenarios/ScenarioBanner.h"
#include "sdk/ads/scenarios/ScenarioGameTop.h"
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

// A flat copy of what the tests compare in a rule. The defaulted operator== compares every member,
// so a difference in any one of them fails the expectation.
struct RuleView {
    Network network;
    int ruleId, limit, counted, price, showTime;
    bool operator==(const RuleView&) const = default;
};

// Found by gtest through the type's namespace; without it a failed comparison would print raw
// bytes in place of the rule's numbers.
std::ostream& operator<<(std::ostream& out, const RuleView& r) {
    return out << "{" << static_cast<int>(r.network) << "," << r.ruleId << "," << r.limit << "," << r.counted << ","
               << r.price << "," << r.showTime << "}";
}

// Gives an empty vector both for a scenario without a list and for one whose list is empty. Tests
// that need to tell these apart ask has_value() themselves.
std::vector<RuleView> RulesOf(const Scenario& scenario) {
    std::vector<RuleView> rules;
    if (!scenario._listRules()) return rules;
    for (const auto& rule : *scenario._listRules())
        rules.push_back({rule->GetAdNetworkType(), rule->GetRuleId(), rule->GetCountShowingLimit(),
                         rule->GetCountShowingValue(), static_cast<int>(rule->GetAdUnitPrice()), rule->GetShowTime()});
    return rules;
}

class QuratorParseTest : public ::testing::Test {
protected:
    // Called by each test and not from SetUp, so that a test can change the settings first.
    void Create() {
        rig.Create();
        ThreadTimer::_get()->SetSessionPeriod(1000000);
    }
    Qurator& qurator() { return *Qurator::_get(); }
    // Runs a frame first so that waiting reports are sent, then returns one field of each report
    // received since the test began, in order of arrival. A second call with another field
    // therefore lines up with the first by index.
    std::vector<std::string> Reports(const std::string& field) {
        rig.sdk().Frame();
        std::vector<std::string> values;
        for (const auto& report : rig.server().Requests("/report")) values.push_back(report.Field(field));
        return values;
    }

    AdsRig rig;
};

TEST_F(QuratorParseTest, AnInitWithAnErrorTextStillDeliversItsRules) {
    Create();
    // The error text "E" blocks the settings but not the queues: "P" and "SessionPeriod" are not
    // stored, and "R" is ignored as well, since "D":1 with "S":1 would have made the reward
    // unavailable. The init still counts as done.
    qurator().OnInit(Type::_SELECT, R"({"E":"quota","G":{"P":"img","SessionPeriod":50},"R":{"D":1,"S":1},)"
                                    R"("Q":[{"A":0,"R":[{"U":1,"A":3,"L":-1,"S":9,"P":2}]}]})");
    EXPECT_TRUE(qurator()._isInitDone());
    EXPECT_EQ(dbLocal::_get()->_domenUrlImage(), "");
    EXPECT_EQ(dbLocal::_get()->_sessionPeriod(), 13);
    EXPECT_TRUE(dbLocal::_get()->_isRewardAvailable());
    EXPECT_EQ(RulesOf(*ScenarioBanner::_get()), (std::vector<RuleView>{{Network::_ADMOB, 1, -1, 0, 2, 9}}));
}

TEST_F(QuratorParseTest, OnlyUsedTypesAndAllowedRulesBecomeRuleObjects) {
    rig.settings().m_interstitialIsUse = false;
    rig.settings().m_isFacebook = false;
    Create();
    qurator().OnInit(
        Type::_SELECT,
        R"({"G":{"SessionPeriod":0},"A":{"N":5,"Q":6,"R":0},"Q":[)"
        R"({"A":1,"R":[{"U":1,"A":3,"L":-1}]},)"  // interstitials are not used
        R"({"A":4,"R":[{"U":2,"A":3,"L":-1}]},)"  // nor is the game list
        R"({"A":0,"R":[)"
        R"({"U":3,"A":3,"L":0,"P":2},)"           // disabled
        R"({"U":4,"A":9,"L":-1,"P":2},)"          // not a network of an ordinary queue
        R"({"U":5,"A":4,"L":-1,"P":2},)"          // Facebook is off
        R"({"U":6,"A":0,"L":-1,"S":8,"P":0,"B":[{"Y":"1"},{"Y":"2"},{"Y":"3"}]},)"
        R"({"U":7,"A":3,"L":4,"V":1,"S":20,"P":7},)"
        R"({"U":8,"A":3,"L":-1,"S":20,"P":-3}]}]})");
    // "SessionPeriod":0 is raised to 10 and "R":0 to 2, while "Q":6 is taken as it is.
    EXPECT_EQ(dbLocal::_get()->_sessionPeriod(), 10);
    EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, 2);
    EXPECT_EQ(TRate::_QID, 6);
    EXPECT_FALSE(ScenarioInterstitial::_get()->_listRules().has_value());
    // Three single-show cross rules, one per block, then AdMob with its price level kept to low..high.
    EXPECT_EQ(RulesOf(*ScenarioBanner::_get()), (std::vector<RuleView>{{Network::_CROSS_PROMOTION, 6, 1, 0, 2, 8},
                                                                       {Network::_CROSS_PROMOTION, 6, 1, 0, 2, 8},
                                                                       {Network::_CROSS_PROMOTION, 6, 1, 0, 2, 8},
                                                                       {Network::_ADMOB, 7, 4, 1, 2, 20},
                                                                       {Network::_ADMOB, 8, -1, 0, 0, 20}}));
    // Three cross rules are waiting but only the first block is loaded. Its text holds every key
    // the unit expects, and those missing from the block are written as empty strings. "P":0 does
    // not lower the price of a cross rule, which stays 2.
    const auto& cross = rig.Unit(Type::_BANNER, Network::_CROSS_PROMOTION);
    ASSERT_EQ(cross.loads.size(), 1u);
    EXPECT_EQ(cross.loads[0].json, R"({"Y":"1","C":"","S":"","I":"","V":"","T":"","D":""})");
    EXPECT_EQ(rig.main().networksAnnounced, (std::vector<Network>{Network::_CROSS_PROMOTION, Network::_ADMOB}));
}

TEST_F(QuratorParseTest, AnAnswerForOneTypeUpdatesOnlyThatScenarioAndAnnouncesNetworksOnce) {
    rig.settings().m_isAppLovin = true;
    Create();
    const std::string both = R"({"Q":[{"A":0,"R":[{"U":1,"A":3,"L":-1,"P":2}]},{"A":2,"R":[{"U":2,"A":7,"L":-1,"P":2}]}]})";
    // The whole document is parsed whatever type is asked for, but only the asked type's scenario
    // receives its rules.
    qurator().ParseScenarioNew(Type::_BANNER, both, false);
    EXPECT_EQ(RulesOf(*ScenarioBanner::_get()).size(), 1u);
    EXPECT_FALSE(ScenarioReward::_get()->_listRules().has_value());
    EXPECT_TRUE(qurator()._scenarioRulesAdType().contains(Type::_REWARD));  // built, not handed over
    qurator().ParseScenarioNew(Type::_BANNER, R"({"Q":[{"A":0,"R":[{"U":3,"A":7,"L":-1,"P":2}]}]})", false);
    EXPECT_TRUE(qurator()._scenarioRulesAdType().empty());  // dropped by the next parse
    qurator().ParseScenarioNew(Type::_ALL, both, false);
    EXPECT_EQ(RulesOf(*ScenarioReward::_get()).size(), 1u);
    // Three parses named these networks several times. What has been announced is remembered from
    // one parse to the next, so each appears once.
    EXPECT_EQ(rig.main().networksAnnounced, (std::vector<Network>{Network::_ADMOB, Network::_APPLOVIN}));
    EXPECT_FALSE(qurator()._isInitDone());  // scenario answers are not init answers
}

TEST_F(QuratorParseTest, UnreadableScenarioAnswersFallBackToTheStoredDefaults) {
    Create();
    // A hundred thousand open brackets would exhaust the stack of a parser that recurses without a
    // limit; here they must end as one more unreadable document. The string has to outlive the
    // array below, which keeps only a pointer to its characters.
    std::string deep(100000, '[');
    // The faults sit at different depths: the text, the root, the queue list, the type, a rule's
    // number, a block's string, the rule list, and NaN, which JSON does not have. One fault
    // anywhere discards the whole answer.
    const char* bad[] = {
        "not json",
        "[1,2]",
        R"({"Q":5})",
        R"({"Q":[{"A":"0"}]})",
        R"({"Q":[{"A":0,"R":[{"U":"x"}]}]})",
        R"({"Q":[{"A":0,"R":[{"A":0,"L":1,"B":[{"Y":5}]}]}]})",
        R"({"Q":[{"A":0,"R":{"U":1}}]})",
        R"({"Q":[{"A":0,"R":[{"A":3,"L":1,"S":NaN}]}]})",
        deep.c_str(),
    };
    const std::string good = R"({"Q":[{"A":0,"R":[{"U":77,"A":3,"L":-1,"S":9,"P":2}]}]})";
    const std::vector<RuleView> defaults{{Network::_ADMOB, 0, -1, 0, 2, 50},
                                         {Network::_ADMOB, 0, 2, 0, 1, 40},
                                         {Network::_ADMOB, 0, 3, 0, 0, 30}};
    for (const char* document : bad) {
        // A readable answer comes first on each pass. Without it the defaults left by the pass
        // before would satisfy the check even if the fallback had not run.
        qurator().ParseScenarioNew(Type::_BANNER, good, false);
        ASSERT_EQ(RulesOf(*ScenarioBanner::_get()), (std::vector<RuleView>{{Network::_ADMOB, 77, -1, 0, 2, 9}}));
        testing_support::LogCapture log;
        qurator().ParseScenarioNew(Type::_BANNER, document, false);
        EXPECT_EQ(log.Warnings().size(), 1u) << std::string(document).substr(0, 40);
        EXPECT_EQ(RulesOf(*ScenarioBanner::_get()), defaults) << std::string(document).substr(0, 40);
    }
    const auto details = Reports("Details");
    ASSERT_EQ(details.size(), std::size(bad));
    EXPECT_EQ(details[0], "U_SDK: TQurator_Scenario: ParseScenario : _BANNER: !!!");
    const auto messages = Reports("Report");
    // The count is the length of the document: "not json" has 8 characters, and the fifth
    // document, with "U":"x", has 31.
    EXPECT_EQ(messages[0], "402: not valid JSON :: _json.count = 8");
    EXPECT_EQ(messages[4], R"(402: "U" is not a number :: _json.count = 31)");

    // Numbers out of range are cut, not errors.
    qurator().ParseScenarioNew(Type::_BANNER,
                               R"({"Q":[{"A":0,"R":[{"U":99999999999,"A":3,"L":1e30,"S":-1e30,"P":2}]}]})", false);
    // Neither the limit nor the show time has a narrower range at this point: 1e30 becomes
    // INT32_MAX, and the show time may even come out as INT32_MIN.
    EXPECT_EQ(RulesOf(*ScenarioBanner::_get()),
              (std::vector<RuleView>{{Network::_ADMOB, INT32_MAX, INT32_MAX, 0, 2, INT32_MIN}}));
}

TEST_F(QuratorParseTest, AnInitWhoseSettingsCannotBeReadChangesNothingButItsRulesStillCount) {
    Create();
    testing_support::LogCapture log;
    // "P" is readable and stands before the bad "SessionPeriod", yet it is not stored either: the
    // settings are applied as a whole or not at all.
    qurator().OnInit(Type::_SELECT, R"({"G":{"P":"img","SessionPeriod":"x"},"Q":[{"A":0,"R":[{"U":1,"A":3,"L":-1,"P":2}]}]})");
    EXPECT_FALSE(qurator()._isInitDone());
    EXPECT_EQ(dbLocal::_get()->_domenUrlImage(), "");
    EXPECT_EQ(RulesOf(*ScenarioBanner::_get()).size(), 1u);
    EXPECT_EQ(log.Warnings().size(), 1u);

    // A document that is not JSON at all: one line, and for the handshake's type no rules.
    qurator().OnInit(Type::_SELECT, "\x1f\x8b garbage");
    EXPECT_EQ(log.Warnings().size(), 2u);
    EXPECT_FALSE(qurator()._isInitDone());
    // Two warnings but one report: the unreadable settings are only logged, while the text that is
    // not JSON also goes to the crash server. Its 10 characters are two bytes, a space and
    // "garbage".
    EXPECT_EQ(Reports("Report"), (std::vector<std::string>{"402: not valid JSON :: _json.count = 10"}));
}

TEST_F(QuratorParseTest, RewardAnswers) {
    Create();
    const int now = SdkClock::GetUnixTimeStamp();
    qurator().OnRewardData(R"({"I":false,"D":3,"S":2,"N":)" + std::to_string(now + 100) + "}", std::nullopt);
    EXPECT_TRUE(dbLocal::_get()->_isRewardAvailable());
    EXPECT_EQ(dbLocal::_get()->_isRewardTimeOk(), 100);
    // With "I":true the rest is not looked at; otherwise "D":0 would have made the reward
    // unavailable and the time would have changed.
    qurator().OnRewardData(R"({"I":true,"D":0})", std::nullopt);  // ignored
    EXPECT_EQ(dbLocal::_get()->_isRewardTimeOk(), 100);
    qurator().OnRewardData(R"({"I":false,"D":3,"S":3,"N":0})", std::nullopt);
    EXPECT_FALSE(dbLocal::_get()->_isRewardAvailable());

    // Numbers past an int are cut to its ends, not errors, and nothing overflows with them.
    qurator().OnRewardData(R"({"I":false,"D":1e30,"S":-1e30,"N":99999999999})", std::nullopt);
    EXPECT_TRUE(dbLocal::_get()->_isRewardAvailable());
    // "N" is cut to INT32_MAX before the current time is taken off. "D" and "S" end at opposite
    // limits, 4294967295 apart, which is more than an int holds, so they cannot be subtracted as
    // ints.
    EXPECT_EQ(dbLocal::_get()->_isRewardTimeOk(), INT32_MAX - now);
    TRate::Parse(R"({"N":-1e300,"Q":1e300,"R":-5})", std::nullopt);
    EXPECT_EQ(TRate::_RATE_APP_TIME_SHOW_NEXT, INT32_MIN);
    EXPECT_EQ(TRate::_QID, INT32_MAX);
    EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, 2);

    qurator().OnRewardData("", std::nullopt);
    qurator().OnRewardData(R"({"D":"3"})", std::nullopt);
    // The empty answer is stopped in OnRewardData with code 403, before any parsing. The string in
    // "D" gets as far as the reward parser, which reports 401.
    EXPECT_EQ(Reports("Details"), (std::vector<std::string>{"U_SDK: Qurator: OnRewardData: ???",
                                                            "U_SDK: TQurator_Reward: Parse: ???"}));
    EXPECT_EQ(Reports("Report"), (std::vector<std::string>{"403: _json.Length = 0", R"(401: "D" is not a number)"}));
}

}  // namespace
