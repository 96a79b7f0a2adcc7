// How a scenario works through its rules: which unit loads at which price level, when a rule is counted
// and when it goes.
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/scenarios/RuleCross.h"
#include "sdk/ads/scenarios/RuleGameTop.h"
#include "sdk/ads/scenarios/ScenarioBanner.h"
#include "sdk/ads/scenarios/ScenarioInterstitial.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "tests/sdk/support/AdsRig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace tavik::ads::sdk;
using testing_support::AdsRig;
using testing_support::ScriptedAdUnit;
using Network = EAdNetworkType::E;
using Type = EAdUnitType::E;

struct Loaded {
    bool isLoadedAndShowing;
    int price;
    int ruleId;
};

std::vector<Loaded> LoadsOf(const ScriptedAdUnit& unit) {
    std::vector<Loaded> loads;
    for (const auto& load : unit.loads) loads.push_back({load.isLoadedAndShowing, load.price, load.ruleId});
    return loads;
}

bool operator==(const Loaded& a, const Loaded& b) {
    return a.isLoadedAndShowing == b.isLoadedAndShowing && a.price == b.price && a.ruleId == b.ruleId;
}

std::ostream& operator<<(std::ostream& out, const Loaded& l) {
    return out << "{" << l.isLoadedAndShowing << "," << l.price << "," << l.ruleId << "}";
}

class ScenarioRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Create();
        ThreadTimer::_get()->SetSessionPeriod(1000000);  // session reports would mix with the requests
    }
    ScenarioBanner& banner() { return *ScenarioBanner::_get(); }
    std::size_t RulesLeft(const Scenario& scenario) { return scenario._listRules() ? scenario._listRules()->size() : 0; }

    AdsRig rig;
};

TEST(ARuleTest, WhatARuleStillAllowsAndHowAGameTopEntryDescribesItself) {
    const struct {
        int limit, counted;
        bool more;
    } cases[] = {{-1, 0, true}, {-1, 500, true}, {0, 0, false}, {2, 1, true}, {2, 2, false}, {-5, 0, false}};
    for (const auto& c : cases) {
        RuleOther rule;
        rule.Set(Network::_ADMOB, 1, 10, EAdUnitPrice::_LOW, c.limit, c.counted);
        EXPECT_EQ(rule.IsHaveSomethingToShow(), c.more) << c.limit << "/" << c.counted;
    }

    RuleGameTop top;
    top.m_urlCLickPart = "x";
    top.m_urlImagePart = "y";
    top.m_title = "z";
    top.m_starProgress = 4;
    EXPECT_EQ(top.GetJson(), R"({"C":"x","I":"y","T":"z","R":4})");
    // A title with a quote stays one object.
    top.m_title = R"(say "hi"\)";
    EXPECT_EQ(nlohmann::json::parse(top.GetJson()).at("T"), R"(say "hi"\)");
    EXPECT_EQ(RuleOther().GetJson(), "");
    EXPECT_EQ(RuleOther().GetRuleId(), 0);
    EXPECT_EQ(ARule().GetRuleId(), -1);
}

// The stored default banner rules: unlimited at the high level; at most 2 shows from high down to medium;
// at most 3 from high down to low.
TEST_F(ScenarioRulesTest, TheDefaultBannerRulesAreWorkedThroughAndThenNewOnesAskedFor) {
    Qurator::_get()->ParseScenarioNew(Type::_BANNER, "", true);
    ASSERT_EQ(RulesLeft(banner()), 3u);
    ScriptedAdUnit& admob = rig.Unit(Type::_BANNER, Network::_ADMOB);
    EXPECT_EQ(rig.units().created(), 1);
    ASSERT_EQ(LoadsOf(admob), (std::vector<Loaded>{{false, 2, 0}}));  // paused: not shown after loading

    // The first rule stays at the head while its ads load and show.
    admob.Loaded();
    banner().SetPause(false);
    ASSERT_EQ(admob.shows, std::vector<int>{50});
    admob.Showing();
    EXPECT_EQ(RulesLeft(banner()), 3u);
    rig.sdk().RunSeconds(51.0);
    EXPECT_EQ(admob.destroys, 1);
    EXPECT_EQ(LoadsOf(admob).back(), (Loaded{true, 2, 0}));
    EXPECT_EQ(RulesLeft(banner()), 3u);

    // Its only level fails once: it goes, and the second rule loads from high down to medium.
    admob.FailedToLoad();
    EXPECT_EQ(RulesLeft(banner()), 2u);
    admob.FailedToLoad();
    EXPECT_EQ(LoadsOf(admob).size(), 4u);
    EXPECT_EQ(LoadsOf(admob)[2], (Loaded{true, 2, 0}));
    EXPECT_EQ(LoadsOf(admob)[3], (Loaded{true, 1, 0}));
    for (int show = 0; show < 2; ++show) {
        admob.Loaded();
        ASSERT_EQ(admob.shows.back(), 40);
        admob.Showing();
        rig.sdk().RunSeconds(41.0);
    }
    EXPECT_EQ(RulesLeft(banner()), 1u);

    for (int show = 0; show < 3; ++show) {
        admob.Loaded();
        ASSERT_EQ(admob.shows.back(), 30);
        admob.Showing();
        if (show < 2) rig.sdk().RunSeconds(31.0);
    }
    EXPECT_EQ(RulesLeft(banner()), 0u);
    EXPECT_EQ(rig.server().Count("/api/init"), 0);
    rig.sdk().RunSeconds(31.0);  // the last ad's time runs out: new rules are asked for
    const auto inits = rig.server().Requests("/api/init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].Field("AdTypeId"), "0");
    EXPECT_EQ(inits[0].Field("ResetQueue"), "1");
    EXPECT_FALSE(inits[0].HasField("AdTypeList"));
    EXPECT_TRUE(Qurator::_get()->_isInitDone());
}

TEST_F(ScenarioRulesTest, ALimitedRuleThatFailsAtEveryLevelCountsOneShow) {
    Qurator::_get()->ParseScenarioNew(
        Type::_BANNER, R"({"Q":[{"A":0,"R":[{"U":7,"A":3,"L":2,"S":10,"P":1},{"U":8,"A":4,"L":-1,"S":10,"P":2}]}]})",
        false);
    ScriptedAdUnit& admob = rig.Unit(Type::_BANNER, Network::_ADMOB);
    admob.FailedToLoad();
    admob.FailedToLoad();  // medium was its last level: one show counted, the rule stays
    ASSERT_EQ(RulesLeft(banner()), 2u);
    EXPECT_EQ(banner()._listRules()->front()->GetCountShowingValue(), 1);
    admob.FailedToLoad();
    admob.FailedToLoad();
    EXPECT_EQ(RulesLeft(banner()), 1u);
    EXPECT_EQ(LoadsOf(admob),
              (std::vector<Loaded>{{false, 2, 7}, {false, 1, 7}, {false, 2, 7}, {false, 1, 7}}));
    EXPECT_EQ(LoadsOf(rig.Unit(Type::_BANNER, Network::_FACEBOOK)), (std::vector<Loaded>{{false, 2, 8}}));
}

// A unit whose loads fail inside the call (a locked price level) walks a long rule in one go; the walk
// must not nest once per failure.
TEST_F(ScenarioRulesTest, UnitsThatFailAtOnceDoNotExhaustTheStack) {
    rig.units().failAtOnce = true;
    Qurator::_get()->ParseScenarioNew(
        Type::_INTERSTITIAL, R"({"Q":[{"A":1,"R":[{"U":1,"A":3,"L":60000,"S":3,"P":0},{"U":2,"A":3,"L":-1,"P":2}]}]})",
        false);
    const ScriptedAdUnit& admob = rig.Unit(Type::_INTERSTITIAL, Network::_ADMOB);
    EXPECT_EQ(admob.loads.size(), 60000u * 3u + 1u);
    EXPECT_EQ(RulesLeft(*ScenarioInterstitial::_get()), 0u);
    rig.sdk().Frame();
    EXPECT_EQ(rig.server().Count("/api/init"), 1);  // the rules ran out: new ones are asked for
}

TEST_F(ScenarioRulesTest, RulesWithoutAUnitAreDroppedAtTheHead) {
    rig.settings().m_isIronSource = true;
    Qurator::_get()->ParseScenarioNew(
        Type::_BANNER,
        R"({"Q":[{"A":0,"R":[{"U":1,"A":8,"L":-1,"P":2},{"U":2,"A":3,"L":1,"V":1,"P":2},{"U":3,"A":3,"L":1,"P":0}]}]})",
        false);
    // ironSource has no unit and the second rule is already used up: the third loads.
    EXPECT_EQ(RulesLeft(banner()), 1u);
    EXPECT_EQ(LoadsOf(rig.Unit(Type::_BANNER, Network::_ADMOB)), (std::vector<Loaded>{{false, 2, 3}}));
    EXPECT_EQ(rig.units().Unit(Type::_BANNER, Network::_IRON_SOURCE), nullptr);
}

TEST_F(ScenarioRulesTest, UnitsGetTheIdsOfTheirNetworkAndAdTypeAndTheCrossBlockAsTheirLoad) {
    rig.main().adUnitsData.m_admobAds.m_interstitialLow = "adm-i-low";
    rig.main().adUnitsData.m_admobAds.m_interstitialHigh = "adm-i-high";
    Qurator::_get()->ParseScenarioNew(
        Type::_INTERSTITIAL,
        R"({"Q":[{"A":1,"R":[{"U":4,"A":0,"L":-1,"S":5,"B":[{"Y":"y1","D":"d1"}]},{"U":5,"A":3,"L":1,"P":0},{"U":6,"A":2,"L":1}]}]})",
        false);
    const ScriptedAdUnit& cross = rig.Unit(Type::_INTERSTITIAL, Network::_CROSS_PROMOTION);
    EXPECT_FALSE(cross.ids.has_value());
    ASSERT_EQ(cross.loads.size(), 1u);
    EXPECT_EQ(cross.loads[0].json, R"({"Y":"y1","C":"","S":"","I":"","V":"","T":"","D":"d1"})");
    EXPECT_EQ(cross.loads[0].ruleId, 4);
    EXPECT_EQ(cross.loads[0].price, 2);
    const ScriptedAdUnit& admob = rig.Unit(Type::_INTERSTITIAL, Network::_ADMOB);
    ASSERT_TRUE(admob.ids.has_value());
    EXPECT_EQ(*admob.ids, (std::array<std::string, 3>{"adm-i-low", "", "adm-i-high"}));
    EXPECT_FALSE(rig.Unit(Type::_INTERSTITIAL, Network::_TAVIK_ADVERTISING).ids.has_value());
}

}  // namespace
