// The start-up handshake against the local maker server on a fresh store: what the init answer changes,
// which rules reach the scenarios, and the stored defaults when a later answer cannot be used.
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/common/SdkClock.h"
#include "sdk/ads/net/TRate.h"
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
using testing_support::MainStandIn;
using Mode = testing_support::MakerServer::Mode;
using Network = EAdNetworkType::E;
using Type = EAdUnitType::E;

// Builds one init answer that touches each part of the handshake. Both "N" fields lie 100 seconds
// after the rig's start time, so the test can expect exactly 100 seconds left for the reward. "Q"
// holds one queue for each of the types 0 to 3, each with a single entry, so one load per scenario
// is all that can come of it.
std::string InitDocument() {
    const int soon = testing_support::SdkRig::UNIX_START + 100;
    return R"({"G":{"P":"img.example","RD":"click.example","V":"video.example","SessionPeriod":20,"TopShowTime":7},)"
           R"("R":{"I":false,"D":5,"S":1,"N":)" + std::to_string(soon) + R"(},"A":{"N":)" + std::to_string(soon) +
           R"(,"Q":9,"R":0},"Q":[)"
           R"({"A":0,"R":[{"U":11,"A":3,"L":1,"V":0,"S":30,"P":1}]},)"
           R"({"A":1,"R":[{"U":12,"A":4,"L":-1,"V":0,"S":3,"P":2}]},)"
           R"({"A":2,"R":[{"U":13,"A":3,"L":2,"V":0,"S":30,"P":0}]},)"
           R"({"A":3,"R":[{"P":1,"T":"Bubbles","I":"img/b.png","R":4,"C":"go/b"}]}]})";
}

class QuratorHandshakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Create();
        // A period of a million seconds keeps session reports away from the requests that the
        // tests count. An init answer that carries "SessionPeriod" replaces it, which the first
        // test uses to see a report after 20 seconds.
        ThreadTimer::_get()->SetSessionPeriod(1000000);
    }
    AdsRig rig;
};

TEST_F(QuratorHandshakeTest, TheInitAnswerConfiguresTheSdkAndStartsEveryScenario) {
    testing_support::LogCapture log;
    // The document has to be in place before the handshake, because the init request goes out from
    // there and is counted as exactly one below.
    rig.server().SetDocument("/api/init", InitDocument());
    rig.Handshake();
    rig.sdk().Frame();

    const auto inits = rig.server().Requests("/api/init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].Field("AdTypeId"), "-2");
    EXPECT_EQ(inits[0].Field("AdTypeList"), "0,1,2,3");
    EXPECT_TRUE(Qurator::_get()->_isInitDone());

    // Settings: store, timer, plugin.
    dbLocal& store = *dbLocal::_get();
    EXPECT_EQ(store._domenUrlImage(), "img.example");
    EXPECT_EQ(store._domenUrlClick(), "click.example");
    EXPECT_EQ(store._domenUrlVideo(), "video.example");
    EXPECT_EQ(store._sessionPeriod(), 20);
    EXPECT_EQ(rig.main().domains, (std::vector<MainStandIn::Domains>{{"click.example", "img.example", "video.example"}}));
    // "S" is 1 and "D" is 5. The reward stays available while "S" is below "D"; with both at 3 it
    // is refused, as the parse tests show.
    EXPECT_TRUE(store._isRewardAvailable());
    EXPECT_EQ(store._isRewardTimeOk(), 100);
    EXPECT_EQ(TRate::_QID, 9);
    EXPECT_EQ(TRate::_RATE_APP_TIME_SHOW_NEXT, testing_support::SdkRig::UNIX_START + 100);
    // The answer says "R":0, yet 2 is stored, so the value from the server is not taken as it
    // stands. A negative one ends at 2 as well.
    EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, 2);
    EXPECT_EQ(ScenarioGameTop::m_showTime, 7);
    // Half a second more than one period of 20, so exactly one report is due; the second would
    // follow only after 40 seconds.
    rig.sdk().RunSeconds(20.5);  // the session period now comes from the store
    const auto sessions = rig.server().Requests("/api/session");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].Field("TimerSec"), "20");

    // Rules: each scenario loads its first unit; every network is announced once.
    EXPECT_EQ(rig.main().networksAnnounced, (std::vector<Network>{Network::_ADMOB, Network::_FACEBOOK, Network::_GAME_OFFERS}));
    // The rules carry "P" 1, 2, 0 and 1, but each first load asks for price 2. The game top entry
    // has no "U", so its rule id is 0, and its network is _GAME_OFFERS although the entry names
    // none. Its fields are written out again in a fixed order, without "P".
    const struct {
        Type type;
        Network network;
        int price, ruleId;
        std::string json;
    } firstLoads[] = {
        {Type::_BANNER, Network::_ADMOB, 2, 11, ""},
        {Type::_INTERSTITIAL, Network::_FACEBOOK, 2, 12, ""},
        {Type::_REWARD, Network::_ADMOB, 2, 13, ""},
        {Type::_GAME_TOP, Network::_GAME_OFFERS, 2, 0, R"({"C":"go/b","I":"img/b.png","T":"Bubbles","R":4})"},
    };
    for (const auto& c : firstLoads) {
        const auto& unit = rig.Unit(c.type, c.network);
        // ASSERT leaves the test when the count is wrong, so loads[0] below is not read from an
        // empty vector.
        ASSERT_EQ(unit.loads.size(), 1u) << EAdUnitType::GetString(c.type);
        EXPECT_EQ(unit.loads[0].price, c.price) << EAdUnitType::GetString(c.type);
        EXPECT_EQ(unit.loads[0].ruleId, c.ruleId) << EAdUnitType::GetString(c.type);
        EXPECT_EQ(unit.loads[0].json, c.json) << EAdUnitType::GetString(c.type);
    }
    EXPECT_EQ(rig.units().created(), 4);
    // Rules that were parsed but not handed to a scenario would remain here. Empty means all four
    // queues reached their scenarios.
    EXPECT_TRUE(Qurator::_get()->_scenarioRulesAdType().empty());
    EXPECT_TRUE(log.Warnings().empty());

    // The banner's one show uses its rule up; when its time is over new rules are asked for. The answer
    // cannot be read: a warning goes to the crash server and the stored default rules take over.
    rig.server().Script("/api/gs", {Mode::InvalidJson});
    auto& banner = rig.Unit(Type::_BANNER, Network::_ADMOB);
    banner.Loaded();
    ScenarioBanner::_get()->SetPause(false);
    banner.Showing();
    // The rule came with "L":1 and "V":0, so the first show reaches its limit and the rule leaves
    // the list at once, before the show time is over.
    EXPECT_EQ(ScenarioBanner::_get()->_listRules()->size(), 0u);
    // The banner's show time is "S":30; one second more lets it run out and the request for new
    // rules go out and be answered.
    rig.sdk().RunSeconds(31.0);
    const auto gs = rig.server().Requests("/api/gs");
    ASSERT_EQ(gs.size(), 1u);
    EXPECT_EQ(gs[0].Field("AdTypeId"), "0");
    const auto reports = rig.server().Requests("/report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("Details"), "U_SDK: TQurator_Scenario: ParseScenario : _BANNER: !!!");
    // rfind with position 0 tests for a prefix. The number after "count = " is the length of the
    // server's unreadable text and is left open.
    EXPECT_EQ(reports[0].Field("Report").rfind("402: not valid JSON :: _json.count = ", 0), 0u)
        << reports[0].Field("Report");
    ASSERT_EQ(ScenarioBanner::_get()->_listRules()->size(), 3u);
    std::vector<int> showTimes;
    for (const auto& rule : *ScenarioBanner::_get()->_listRules()) showTimes.push_back(rule->GetShowTime());
    EXPECT_EQ(showTimes, (std::vector<int>{50, 40, 30}));
    // The load comes from the first default rule: price 2, and rule id 0 in place of the server's
    // 11.
    EXPECT_EQ(banner.loads.back().price, 2);
    EXPECT_EQ(banner.loads.back().ruleId, 0);
    EXPECT_TRUE(banner.loads.back().isLoadedAndShowing);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.CountContaining(testing_support::SdkRig::TOKEN), 0);
}

TEST_F(QuratorHandshakeTest, AHandshakeThatGetsNoAnswerLeavesTheScenariosWithoutRules) {
    rig.server().Script("/api/init", {Mode::Status500});
    // The mirror has to fail too, otherwise its document would stand in for the missing init
    // answer.
    rig.server().Script("/stat/init/a/acc-42", {Mode::Status500});
    rig.Handshake();
    rig.sdk().Frame();
    EXPECT_EQ(rig.server().Count("/stat/init/a/acc-42"), 1);
    EXPECT_FALSE(Qurator::_get()->_isInitDone());
    // The plugin is still told the domains once, all three empty, so it must cope with empty
    // names.
    EXPECT_EQ(rig.main().domains, (std::vector<MainStandIn::Domains>{{"", "", ""}}));
    EXPECT_EQ(dbLocal::_get()->_sessionPeriod(), 13);
    const auto reports = rig.server().Requests("/report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("Details"), "U_SDK: TQurator_Scenario: ParseScenario : _SELECT: !!!");
    EXPECT_EQ(reports[0].Field("Report"), "402: the answer is empty :: _json.count = 0");
    // The four pointers have different types, so the list must name the common base; a plain
    // braced list in the loop would not compile. No scenario holds a list at all here, which
    // differs from holding an empty one: a failed handshake does not bring in the stored defaults.
    for (const Scenario* scenario : std::initializer_list<const Scenario*>{
             ScenarioBanner::_get(), ScenarioInterstitial::_get(), ScenarioReward::_get(), ScenarioGameTop::_get()})
        EXPECT_FALSE(scenario->_listRules().has_value());
    EXPECT_EQ(rig.units().created(), 0);
    EXPECT_FALSE(ScenarioInterstitial::_get()->Show(nullptr));
}

// The mirror's copy of the init document serves when the curator is down; a restart reads it again.
TEST_F(QuratorHandshakeTest, TheMirrorsInitDocumentIsAppliedLikeTheCuratorsOne) {
    // An answer that is not gzip counts as a failed exchange just as an error status does, and
    // sends the request on to the mirror.
    rig.server().Script("/api/init", {Mode::NotGzip});
    rig.server().SetDocument("/stat/init/a/acc-42", InitDocument());
    rig.Handshake();
    rig.sdk().Frame();
    EXPECT_TRUE(Qurator::_get()->_isInitDone());
    EXPECT_EQ(dbLocal::_get()->_domenUrlImage(), "img.example");
    EXPECT_EQ(rig.units().created(), 4);
}

// With no server addresses (the shipped settings) the game is offline: the handshake cannot be answered,
// and every used type starts from its stored default rules, quietly.
TEST(QuratorOfflineTest, OfflineTheScenariosStartFromTheStoredDefaultRules) {
    // The rig is made here and not in the fixture, whose SetUp calls Create before a test body
    // could clear the addresses.
    AdsRig rig;
    auto& s = rig.settings();
    s._URL_QURATOR = s._URL_QURATOR_STATIC = s._URL_SESSION = s._URL_EVENT = s._URL_CRASH_REPORT = "";
    rig.Create();
    testing_support::LogCapture log;
    rig.Handshake();
    rig.sdk().Frame();
    for (const Scenario* scenario : std::initializer_list<const Scenario*>{
             ScenarioBanner::_get(), ScenarioInterstitial::_get(), ScenarioReward::_get()}) {
        ASSERT_TRUE(scenario->_listRules().has_value()) << EAdUnitType::GetString(scenario->_eAdUnitType());
        EXPECT_EQ(scenario->_listRules()->size(), 3u);
        const auto& unit = rig.Unit(scenario->_eAdUnitType(), Network::_ADMOB);
        ASSERT_EQ(unit.loads.size(), 1u);
        EXPECT_EQ(unit.loads[0].price, 2);
    }
    EXPECT_FALSE(ScenarioGameTop::_get()->_listRules().has_value());  // the game top has no defaults
    // Three scenarios start with AdMob rules, yet the network is announced once, because
    // announcements are kept per network and not per scenario.
    EXPECT_EQ(rig.main().networksAnnounced, (std::vector<Network>{Network::_ADMOB}));
    EXPECT_TRUE(rig.server().Requests().empty());
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace
