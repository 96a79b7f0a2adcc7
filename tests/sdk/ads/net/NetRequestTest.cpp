/*
 * Checks what the SDK's network layer puts on the wire and how it behaves when an exchange fails.
 * Each test creates the rig, calls a send method, lets frames run and then reads what the local
 * server recorded. Curator requests and the reward event give their result to a handler, as an
 * empty text on failure, and a failed init is tried once more at the mirror of its store. Other
 * events and crash reports share a queue whose head is retried until the server takes it. Changes
 * to the rig's settings have to come before Create.
 */
#include "sdk/ads/net/NetRequest.h"

#include "engine/platform/DeviceInfo.h"
#include "sdk/ads/net/BuildConfig.h"
#include "sdk/ads/net/TRate.h"
#include "sdk/ads/store/DevInfo.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "sdk/ads/store/dbLocal.h"
#include "tests/support/LogCapture.h"
#include "tests/sdk/support/SdkRig.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace tavik::ads::sdk;
using Mode = testing_support::MakerServer::Mode;
using testing_support::SdkRig;
using Names = std::vector<std::string>;

// Records what a handler was given. The count matters as much as the text, since a request must
// answer exactly once, whether it succeeds or fails.
struct Answer {
    int calls = 0;
    std::string text;
    std::optional<EAdUnitType::E> extra;

    // The handler holds a plain pointer to this object, so an Answer has to stay alive until its
    // request is over. The tests therefore run their frames before it leaves scope.
    DL_OnReceive Handler() {
        return [this](const std::string& received, std::optional<EAdUnitType::E> object) {
            ++calls;
            text = received;
            extra = object;
        };
    }
};

class NetRequestTest : public ::testing::Test {
protected:
    // Language 15 is what the init form is expected to send as "DE". It is set for each test so
    // that the field does not depend on the machine.
    void SetUp() override { engine::DeviceInfo::SetSystemLanguage(15); }
    // Session reports would interleave with the requests under test.
    void Create(const std::string& clientId = "gaid-1") {
        rig.Create(clientId);
        ThreadTimer::_get()->SetSessionPeriod(1000000);
    }
    NetRequest& net() { return *NetRequest::_get(); }
    // For the cases of a server that answers too late (it waits 1.5 s).
    void UseShortTimeouts() {
        rig.settings().m_netConnectTimeoutSeconds = 0.5;
        rig.settings().m_netTotalTimeoutSeconds = 0.5;
    }

    SdkRig rig;
};

TEST_F(NetRequestTest, InitCarriesTheCuratorFormInWireOrder) {
    rig.settings().m_isTesting = true;
    Create();
    Answer answer;
    net().QuratorInit(answer.Handler(), EAdUnitType::E::_SELECT, "0,1,2,3", true);
    rig.Frame();

    const auto inits = rig.server().Requests("/api/init");
    ASSERT_EQ(inits.size(), 1u);
    const auto& init = inits[0];
    EXPECT_TRUE(init.authOk);
    EXPECT_EQ(init.acceptEncoding, "gzip");
    // "Test" occurs twice, first 1 and then 0, so the form is compared as an ordered list of
    // pairs; a lookup by name could not tell the two apart. Orientation, make and model are read
    // from the same sources the request uses, because they differ between machines.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Bundle", "com.example.carwash"}, {"GAID", "gaid-1"}, {"GaidType", "1"}, {"OSint", "0"}, {"Test", "1"},
        {"Test", "0"}, {"SDKVerC", "6.0.3h"}, {"BundleVer", "321"}, {"H", "720"}, {"W", "1280"},
        {"ScreenOrientation", std::to_string(DevInfo::_get()->_SCREEN_ORIENTATION())}, {"Lang", "DE"},
        {"OSV", "14"}, {"Make", engine::DeviceInfo::deviceName()}, {"Model", engine::DeviceInfo::deviceModel()},
        {"AdTypeId", "-2"}, {"ResetQueue", "1"}, {"AdTypeList", "0,1,2,3"}};
    EXPECT_EQ(init.fields, expected);
    EXPECT_EQ(answer.calls, 1);
    // The handler receives the readable text although the request asked for gzip: unpacking is
    // done before the handler is called.
    EXPECT_EQ(answer.text, R"({"G":{"SessionPeriod":13,"TopShowTime":3},"Q":[]})");
    EXPECT_EQ(answer.extra, EAdUnitType::E::_SELECT);
}

TEST_F(NetRequestTest, DeviceAndRatingDecideOptionalFields) {
    rig.settings().m_contentRating = EContentRating::_TEEN;
    Create("");
    // Replaces the device data that Create set up. From here on no advertising id is known, so
    // GAID is left out of the form and GaidType becomes 0; BundleVer disappears as well.
    DevInfo::_get()->OnCreate(0, "", "-987", "");
    rig.Frame();  // the missing id is reported
    Answer answer;
    // 17 is not a known ad type. It goes out as -99, but the handler gets 17 back unchanged,
    // because the object given to the request is passed through and not read back from the form.
    net().QuratorScenarioGet(answer.Handler(), static_cast<EAdUnitType::E>(17), false);
    rig.Frame();
    const auto gs = rig.server().Requests("/api/gs");
    ASSERT_EQ(gs.size(), 1u);
    EXPECT_EQ(gs[0].FieldNames(), (Names{"Bundle", "GaidType", "OSint", "Test", "Test", "SDKVerC", "H", "W",
                                         "ScreenOrientation", "Lang", "OSV", "Make", "Model", "AdTypeId",
                                         "ResetQueue", "YOB", "Gender"}));
    EXPECT_EQ(gs[0].Field("GaidType"), "0");
    EXPECT_EQ(gs[0].Field("AdTypeId"), "-99");
    EXPECT_EQ(gs[0].Field("ResetQueue"), "0");
    EXPECT_EQ(gs[0].Field("YOB"), "0");
    EXPECT_EQ(gs[0].Field("Gender"), "O");
    EXPECT_EQ(answer.extra, static_cast<EAdUnitType::E>(17));
}

TEST_F(NetRequestTest, EventsCarryTheirFieldsInWireOrder) {
    Create();
    Answer reward, rate;
    // Sets the rate question id to 77, which the rate event further down must send as its RuleId.
    TRate{100, 77, 3}.Apply();
    net().SendEventLoaded(EAdNetworkType::E::_EXCHANGE, EAdUnitType::E::_REWARD, 2, "ad-1");
    net().SendEventLoadFailed(EAdNetworkType::E::_CROSS_PROMOTION, EAdUnitType::E::_BANNER, 1, "", 3);
    net().SendEventShowing(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_INTERSTITIAL, 99, 12, "ad-2");
    net().SendEventShowingError(EAdNetworkType::E::_CROSS_PROMOTION, 0, "not333", EAdUnitType::E::_REWARD,
                                "_ShowFirstAvailableAdUnit");
    net().SendEventClick(static_cast<EAdNetworkType::E>(44), EAdUnitType::E::_GAME_LIST, 0, 3, "ad-3");
    net().SendEventRewarded(reward.Handler(), EAdNetworkType::E::_TAVIK_ADVERTISING, 2, 8, "ad-4", true);
    net().SendRateAppResult(rate.Handler(), 4);
    net().OnInstallRefferer("utm_source=store&x=1");
    net().SendSessionTime(13);
    net().CrashError("Scenario", "OnShowing: _REWARD", "401", "a&b&c");
    net().CrashWarn("TQurator_Scenario", "ParseScenario : _BANNER", "", "plain");
    rig.RunSeconds(0.5);

    const Names device{"Bundle", "GAID", "GaidType", "OSint"};
    auto with = [&](Names more) {
        Names all = device;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // These names follow the four device fields in every event. The order is part of the check.
    const Names event{"AdNetworkId", "AdPriceLevel", "TavikAdId", "BundleVer", "AdTypeId", "T", "SDKVerC"};
    auto eventWith = [&](Names more, bool withAdId = true) {
        Names all = event;
        // Index 2 is TavikAdId only while the list holds nothing but event names, so it must be
        // erased before with() puts the four device fields in front. For ETLoadFailed this leaves
        // AdPriceLevel directly followed by BundleVer, with ErrorType at the end.
        if (!withAdId) all.erase(all.begin() + 2);
        all.insert(all.end(), more.begin(), more.end());
        return with(all);
    };
    const struct {
        const char* path;
        Names names;
    } cases[] = {
        {"/api/ETAdLoaded", eventWith({})},
        {"/api/ETLoadFailed", eventWith({"ErrorType"}, false)},
        {"/api/ETShow", eventWith({"RuleId"})},
        {"/api/ETShowError", eventWith({"Error"})},
        {"/api/ETClick", eventWith({"RuleId"})},
        {"/api/ETReward", eventWith({"RuleId", "RewardIgnore"})},
        {"/api/ETRateApp", eventWith({"RuleId"}, false)},
        {"/api/install", with({"SDKVerC", "UtmRaw"})},
        {"/api/session", with({"OSV", "BundleVer", "TimerSec", "SDKVerC"})},
    };
    for (const auto& c : cases) {
        const auto received = rig.server().Requests(c.path);
        ASSERT_EQ(received.size(), 1u) << c.path;
        EXPECT_EQ(received[0].FieldNames(), c.names) << c.path;
        EXPECT_TRUE(received[0].authOk) << c.path;
        // None of these requests asks for a compressed answer; that is left to the init, the
        // scenario request and the mirror.
        EXPECT_EQ(received[0].acceptEncoding, "") << c.path;
    }
    // Network 44 is unknown and becomes -99, just as an unknown ad type does.
    EXPECT_EQ(rig.server().Requests("/api/ETClick")[0].Field("AdNetworkId"), "-99");
    EXPECT_EQ(rig.server().Requests("/api/ETClick")[0].Field("AdTypeId"), "4");
    EXPECT_EQ(rig.server().Requests("/api/ETReward")[0].Field("AdTypeId"), "2");
    EXPECT_EQ(rig.server().Requests("/api/ETReward")[0].Field("RewardIgnore"), "1");
    const auto rateSent = rig.server().Requests("/api/ETRateApp")[0];
    // The rate event has no fields of its own for its values: the 4 stars travel as AdPriceLevel,
    // the ad type is 0 and the question id is the RuleId.
    EXPECT_EQ(rateSent.Field("AdPriceLevel"), "4");
    EXPECT_EQ(rateSent.Field("AdTypeId"), "0");
    EXPECT_EQ(rateSent.Field("RuleId"), "77");
    EXPECT_EQ(rig.server().Requests("/api/install")[0].Field("UtmRaw"), "utm_source=store&x=1");
    EXPECT_EQ(reward.text, R"({"I":false,"D":3,"S":0,"N":0})");
    EXPECT_EQ(rate.text, R"({"N":0,"Q":5,"R":4})");

    const auto reports = rig.server().Requests("/report");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].FieldNames(), with({"SDKVerC", "OSV", "Make", "Model", "BundleVer", "Details", "Report", "T"}));
    EXPECT_EQ(reports[0].Field("Details"), "U_SDK: Scenario: OnShowing: _REWARD: ???");
    // Each "&" in a report's text is replaced by "$", while the install referrer above keeps its
    // own. The code stands in front of the text, and with an empty code, as in the warning, the
    // text stands alone.
    EXPECT_EQ(reports[0].Field("Report"), "401: a$b$c");
    EXPECT_EQ(reports[1].Field("Details"), "U_SDK: TQurator_Scenario: ParseScenario : _BANNER: !!!");
    EXPECT_EQ(reports[1].Field("Report"), "plain");
}

// "T" is taken from the game clock as a 32-bit float and multiplied as one: at 1000.1 s that is
// 1000099968, where a double clock would give 1000100000. It is the time the event was made, not sent.
TEST_F(NetRequestTest, GameTimeStampIsMicrosecondsOfTheFloatClock) {
    Create();
    rig.StepFrame(1000.1);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 2, 1, "");
    net().CrashError("X", "Y", "1", "z");
    rig.server().Script("/api/ETShow", {Mode::Status500});
    net().SendEventShowing(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 2, 1, "");
    rig.RunSeconds(10.0, 0.5);  // the event that failed goes again later, with its first stamp
    // The float nearest to 1000.1 is about 1000.099976. Multiplied by a million it falls between
    // floats that lie 64 apart at this size, and the nearest one is 1000099968.
    EXPECT_EQ(rig.server().Requests("/api/ETClick").at(0).Field("T"), "1000099968");
    EXPECT_EQ(rig.server().Requests("/report").at(0).Field("T"), "1000099968");
    const auto shows = rig.server().Requests("/api/ETShow");
    // The first send fails and the second comes after the retry interval of 8.9 seconds, which the
    // 10 seconds above cover.
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[1].Field("T"), "1000099968");
}

// The queue head is retried every 8.9 s of game time until the server takes it; nothing behind it moves.
TEST_F(NetRequestTest, AFailingQueuedEventHoldsTheQueue) {
    Create();
    // Three failures and then the normal answer make four sends of the same click, with three
    // intervals between them to measure.
    rig.server().Script("/api/ETClick", {Mode::Status500, Mode::Status500, Mode::Status500});
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 2, 1, "first");
    net().SendEventShowing(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 2, 1, "behind");
    rig.Settle();
    ASSERT_EQ(rig.server().Count("/api/ETClick"), 1);
    std::vector<double> sentAt{rig.gameTime()};
    // The limit of 1000 frames is 50 game seconds, well over the 27 or so that three retries take,
    // so a queue that hangs ends the loop and fails the count below.
    for (int frame = 0; frame < 1000 && rig.server().Count("/api/ETShow") == 0; ++frame) {
        const int before = rig.server().Count("/api/ETClick");
        rig.Frame(0.05);
        if (rig.server().Count("/api/ETClick") > before) sentAt.push_back(rig.gameTime());
    }
    ASSERT_EQ(sentAt.size(), 4u);
    for (std::size_t i = 1; i < sentAt.size(); ++i) {
        // A retry can start only on a frame, and frames are 0.05 seconds apart. An interval may
        // therefore be up to two frames longer than 8.9 seconds but never shorter; 1e-6 allows for
        // rounding in the summed time.
        EXPECT_GE(sentAt[i] - sentAt[i - 1], 8.9 - 1e-6);
        EXPECT_LE(sentAt[i] - sentAt[i - 1], 9.0 + 1e-6);
    }
    const auto all = rig.server().Requests();
    std::vector<std::string> order;
    for (const auto& r : all) order.push_back(r.path);
    EXPECT_EQ(order, (Names{"/api/ETClick", "/api/ETClick", "/api/ETClick", "/api/ETClick", "/api/ETShow"}));
    EXPECT_EQ(net().othersCount(), 0u);
}

TEST_F(NetRequestTest, TheQueueTakesAtMost233Requests) {
    Create();
    // The head fails once and waits 8.9 s for its retry; no game time passes while the queue fills.
    rig.server().Script("/api/ETClick", {Mode::Status500});
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 0, "");
    rig.Settle();
    // Adds 231 clicks to the one waiting at the head, 232 in all. The head keeps its place in the
    // count until the server has taken it.
    for (int i = 1; i < 232; ++i) net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, i, "");
    EXPECT_EQ(net().othersCount(), 232u);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 232, "");
    EXPECT_EQ(net().othersCount(), 233u);
    // The queue is full, so the new request is dropped and those already waiting stay. The crash
    // report on the next line meets the same limit, as both kinds share the queue.
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 233, "");
    net().CrashError("X", "Y", "1", "dropped too");
    EXPECT_EQ(net().othersCount(), 233u);

    for (int frame = 0; frame < 2000 && net().othersCount() > 0; ++frame) rig.Frame(0.1);
    const auto clicks = rig.server().Requests("/api/ETClick");
    // 233 accepted clicks plus the head's second send. The last rule id is 232, which shows that
    // number 233 was the one turned away.
    ASSERT_EQ(clicks.size(), 234u);  // the first one twice
    EXPECT_EQ(clicks.front().Field("RuleId"), "0");
    EXPECT_EQ(clicks[1].Field("RuleId"), "0");
    EXPECT_EQ(clicks[2].Field("RuleId"), "1");
    EXPECT_EQ(clicks.back().Field("RuleId"), "232");
    EXPECT_EQ(rig.server().Count("/report"), 0);
}

TEST_F(NetRequestTest, AFailedInitFallsBackToTheMirrorOfItsStore) {
    const struct {
        EStoreType store;
        Mode mode;
        const char* mirrorPath;
    } cases[] = {
        {EStoreType::_GOOGLE_PLAY, Mode::Status500, "/stat/init/a/acc-42"},
        {EStoreType::_HUAWEI, Mode::NotGzip, "/stat/init/h/acc-42"},
        {EStoreType::_APPLE, Mode::TruncatedGzip, "/stat/init/i/acc-42"},
        {EStoreType::_GOOGLE_PLAY, Mode::Slow, "/stat/init/a/acc-42"},
        {EStoreType::_GOOGLE_PLAY, Mode::HugeBody, "/stat/init/a/acc-42"},
    };
    UseShortTimeouts();
    Create();
    rig.server().SetSlowSeconds(1.5);
    // Each mirror has its own text, so the answer itself tells which one was read.
    rig.server().SetDocument("/stat/init/a/acc-42", R"({"Q":[],"E":"from mirror a"})");
    rig.server().SetDocument("/stat/init/h/acc-42", R"({"Q":[],"E":"from mirror h"})");
    rig.server().SetDocument("/stat/init/i/acc-42", R"({"Q":[],"E":"from mirror i"})");
    for (const auto& c : cases) {
        // The store is fixed when DevInfo is created, so it has to be destroyed and made again for
        // each case. The store decides the letter in the mirror's path: a, h or i.
        DevInfo::DestroyInstance();
        DevInfo::Create("pkg", c.store);
        // Three of the cases use the same mirror path and the server keeps its records, so only
        // the increase is compared.
        const int mirrorsBefore = rig.server().Count(c.mirrorPath);
        rig.server().Script("/api/init", {c.mode});
        testing_support::LogCapture log;
        Answer answer;
        net().QuratorInit(answer.Handler(), EAdUnitType::E::_SELECT, "", true);
        rig.Frame();
        ASSERT_EQ(rig.server().Count(c.mirrorPath), mirrorsBefore + 1) << c.mirrorPath;
        const auto mirror = rig.server().Requests(c.mirrorPath).back();
        // The mirror is asked for a plain document: none of the form's fields are added to its
        // address.
        EXPECT_FALSE(mirror.hasQuery);
        EXPECT_EQ(mirror.acceptEncoding, "gzip");
        EXPECT_EQ(answer.calls, 1);
        const char letter = c.mirrorPath[11];  // "/stat/init/<letter>/..."
        EXPECT_EQ(answer.text, std::string(R"({"Q":[],"E":"from mirror )") + letter + "\"}");
        EXPECT_EQ(answer.extra, EAdUnitType::E::_SELECT);
        // The failed init leaves one warning even though the mirror then delivers a good answer.
        EXPECT_EQ(log.Warnings().size(), 1u) << c.mirrorPath;
    }
}

TEST_F(NetRequestTest, AnswersThatCannotBeUsedReachTheHandlerAsEmpty) {
    UseShortTimeouts();
    Create();
    rig.server().SetSlowSeconds(1.5);
    for (const Mode mode : {Mode::Status500, Mode::NotGzip, Mode::TruncatedGzip, Mode::Slow, Mode::HugeBody}) {
        rig.server().Script("/api/init", {mode});
        // With the mirror failing in the same way there is no second source left, and the empty
        // text has to reach the init handler.
        rig.server().Script("/stat/init/a/acc-42", {mode});
        rig.server().Script("/api/gs", {mode});
        // The reward answer is plain text: only a failed exchange empties it.
        const bool gzipFault = mode == Mode::NotGzip || mode == Mode::TruncatedGzip;
        rig.server().Script("/api/ETReward", {gzipFault ? Mode::Status500 : mode});
        Answer init, gs, reward;
        net().QuratorInit(init.Handler(), EAdUnitType::E::_BANNER, "", true);
        net().QuratorScenarioGet(gs.Handler(), EAdUnitType::E::_REWARD, true);
        net().SendEventRewarded(reward.Handler(), EAdNetworkType::E::_ADMOB, 1, 1, "", false);
        rig.Frame();
        for (Answer* answer : {&init, &gs, &reward}) {
            // Exactly one call also means that a failed init does not answer for itself and then
            // again for its mirror.
            EXPECT_EQ(answer->calls, 1) << static_cast<int>(mode);
            EXPECT_EQ(answer->text, "") << static_cast<int>(mode);
        }
        // The ad type comes back even with an empty answer, so the receiver still knows which
        // request failed.
        EXPECT_EQ(init.extra, EAdUnitType::E::_BANNER);
        EXPECT_EQ(gs.extra, EAdUnitType::E::_REWARD);
    }
    // Longer than two retry intervals of 8.9 seconds. The five modes give five requests to each
    // address, so requests with a handler are not repeated the way queued events are.
    rig.RunSeconds(20.0);  // none of them is tried again
    EXPECT_EQ(rig.server().Count("/api/init"), 5);
    EXPECT_EQ(rig.server().Count("/api/gs"), 5);
    EXPECT_EQ(rig.server().Count("/api/ETReward"), 5);
}

TEST_F(NetRequestTest, SessionAndInstallOutcomes) {
    Create();
    // The stored referrer is cleared only when the server has accepted the install request; a
    // failure leaves it in the store and does not retry within this run.
    dbLocal::_get()->Set_installRefferer("ref-1");
    rig.server().Script("/api/install", {Mode::Status500});
    net().OnInstallRefferer("ref-1");
    rig.Frame();
    EXPECT_EQ(dbLocal::_get()->_installRefferer(), "ref-1");  // kept for the next start
    net().OnInstallRefferer("ref-1");
    rig.Frame();
    EXPECT_EQ(dbLocal::_get()->_installRefferer(), "");

    // A queued event waits for a running session report, then goes.
    net().SendSessionTime(13);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 1, "");
    // Only the click is counted: the session report runs beside the queue, not in it.
    EXPECT_EQ(net().othersCount(), 1u);
    rig.Frame();
    EXPECT_EQ(rig.server().Count("/api/ETClick"), 1);

    // A failed session report is dropped and starts nothing.
    rig.server().Script("/api/session", {Mode::Status500});
    net().SendSessionTime(26);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 2, "");
    rig.RunSeconds(30.0);
    // The two reports are those for 13 and 26 seconds. Thirty seconds hold three retry intervals,
    // and still neither the report nor the click behind it has been sent again.
    EXPECT_EQ(rig.server().Count("/api/session"), 2);
    EXPECT_EQ(rig.server().Count("/api/ETClick"), 1);
}

TEST_F(NetRequestTest, NoServerConfiguredMeansQuietFailures) {
    rig.settings()._URL_QURATOR = rig.settings()._URL_QURATOR_STATIC = rig.settings()._URL_EVENT = "";
    rig.settings()._URL_SESSION = rig.settings()._URL_CRASH_REPORT = "";
    Create();
    testing_support::LogCapture log;
    Answer init;
    net().QuratorInit(init.Handler(), EAdUnitType::E::_SELECT, "0", true);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 1, "");
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 2, "");
    rig.RunSeconds(20.0);
    EXPECT_EQ(init.calls, 1);
    EXPECT_EQ(init.text, "");
    EXPECT_TRUE(rig.server().Requests().empty());
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(net().othersCount(), 0u);  // no server could ever take them
    // Two clicks were dropped but the line appears once, so the message is given per address and
    // not per request.
    EXPECT_EQ(log.CountContaining("no server is configured for /ETClick"), 1);
}

// A queued request whose server has no address is dropped with one line; what stands behind it still goes.
TEST_F(NetRequestTest, ARequestWithoutAServerDoesNotHoldTheQueue) {
    rig.settings()._URL_CRASH_REPORT = "";
    Create();
    testing_support::LogCapture log;
    // The reports stand before each event, at the head of the queue and again in the middle, so
    // both positions are tried.
    net().CrashError("Scenario", "OnShowing: _BANNER", "401", "first");
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 1, "behind");
    net().CrashWarn("Scenario", "OnShowing: _BANNER", "401", "second");
    net().SendEventShowing(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 1, "behind too");
    rig.RunSeconds(20.0);
    EXPECT_EQ(rig.server().Count("/api/ETClick"), 1);
    EXPECT_EQ(rig.server().Count("/api/ETShow"), 1);
    EXPECT_EQ(rig.server().Count("/report"), 0);
    EXPECT_EQ(net().othersCount(), 0u);
    EXPECT_EQ(log.CountContaining("no server is configured for /report"), 1);
}

// While the SDK's object is inactive no sending routine can start: the queue must not think one runs, and
// a request with an answer handler hears that it failed.
TEST_F(NetRequestTest, ARefusedSendDoesNotLeaveTheQueueBusy) {
    Create();
    rig.SetEntryActive(false);
    // The click is accepted and kept although nothing can send it now. It leaves first when a
    // later send starts the queue again.
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 1, "while inactive");
    net().SendSessionTime(13);
    Answer init;
    net().QuratorInit(init.Handler(), EAdUnitType::E::_BANNER, "", true);
    EXPECT_EQ(init.calls, 1);  // failed at once, its mirror too, as without a server
    EXPECT_EQ(init.text, "");
    rig.RunSeconds(1.0);
    // The session report is not kept for later: none is sent after the object becomes active
    // again, only the two clicks are looked for and found.
    EXPECT_TRUE(rig.server().Requests().empty());
    rig.SetEntryActive(true);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 2, "after");
    rig.RunSeconds(1.0);
    const auto clicks = rig.server().Requests("/api/ETClick");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].Field("TavikAdId"), "while inactive");
    EXPECT_EQ(clicks[1].Field("TavikAdId"), "after");

    // Deactivated while a queued request waits for its retry: its routine is stopped, the mark goes too.
    rig.server().Script("/api/ETClick", {Mode::Status500});
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 3, "stopped");
    // One second is enough for the failing send but far less than the 8.9 seconds to its retry, so
    // the routine is still waiting when the object is switched off.
    rig.RunSeconds(1.0);
    rig.SetEntryActive(false);
    rig.SetEntryActive(true);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 4, "last");
    rig.RunSeconds(1.0);
    // Two clicks from before, "stopped" sent twice and "last" once make five. Had the busy mark
    // stayed set, "last" would have found the queue occupied and nothing more would have gone out.
    EXPECT_EQ(rig.server().Count("/api/ETClick"), 5);  // "stopped" again, then "last"
}

TEST_F(NetRequestTest, TheTokenNeverReachesTheLog) {
    // Capturing starts before Create so that lines written during start-up are searched too.
    testing_support::LogCapture log;
    Create();
    // The event server now refuses connections, so the log also holds what is written about a
    // failed connection, beside the error status of the init.
    BuildConfig::_URL_EVENT = testing_support::MakerServer::RefusingBaseUrl();
    rig.server().Script("/api/init", {Mode::Status500});
    rig.server().Script("/stat/init/a/acc-42", {Mode::InvalidJson});
    Answer init;
    net().QuratorInit(init.Handler(), EAdUnitType::E::_SELECT, "0", true);
    net().SendEventClick(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 0, 1, "");
    rig.RunSeconds(10.0);
    // Without any lines the search for the token would succeed for nothing, so the log must first
    // be shown to hold something.
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.CountContaining(SdkRig::TOKEN), 0);
}

}  // namespace
