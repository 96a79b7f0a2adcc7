/*
 * Checks how the settings are read from JSON text, through Parse directly or Load for a file, and
 * how the ad identifiers turn into texts and numbers. Two kinds of bad input are kept apart:
 * broken text or a value of the wrong kind makes the whole parse fail and leaves the defaults
 * checked here, while a number out of range costs only its own setting. Each case uses a new
 * settings object and a new log capture, so neither values nor warnings carry over.
 */
#include "sdk/ads/common/TavikAdsSettings.h"

#include "sdk/ads/common/EAdNetworkType.h"
#include "sdk/ads/common/EAdUnitType.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tavik::ads::sdk;

TEST(TavikAdsSettings, TheShippedResourceIsOffline) {
    TavikAdsSettings settings;
    ASSERT_TRUE(settings.Load(std::string(CARWASH_ASSET_DIR) + "/Resources/tavik/settings.json"));
    EXPECT_EQ(settings._URL_QURATOR, "");
    EXPECT_EQ(settings._URL_QURATOR_STATIC, "");
    EXPECT_EQ(settings._URL_SESSION, "");
    EXPECT_EQ(settings._URL_EVENT, "");
    EXPECT_EQ(settings._URL_CRASH_REPORT, "");
    // The default is false, so this also shows that the file's value was taken.
    EXPECT_TRUE(settings._bannerIsUse());
    EXPECT_EQ(settings._eBannerGravity(), EGravity::BOTTOM);
    // A unit type gives a list of identifiers by level; index 2 is the high one here, and index 1
    // is the medium one in the next test.
    EXPECT_EQ(settings.m_adUnitsDummyAndroid.GetAdmob().GetUnitType(EAdUnitType::E::_BANNER)[2], "test-banner-high");
}

TEST(TavikAdsSettings, ReadsEveryKindOfValue) {
    TavikAdsSettings settings;
    // Enums are written as numbers: store type 1 is _HUAWEI and gravity 3 is TOP_RIGHT. The key
    // "unknown" must be passed over without failing the parse, whatever its value holds.
    ASSERT_TRUE(settings.Parse(R"({"m_tavikAdsAccountId":"a1","m_tavikAdsToken":"t1","me_storeType":1,
        "m_interstitialPeriodShow":45,"m_backgroungColor":{"r":0.5,"g":0.25,"b":0,"a":1},"me_gameTopGravity":3,
        "_URL_EVENT":"http://127.0.0.1:9","m_netTotalTimeoutSeconds":2.5,"unknown":[1,2],
        "m_adUnitsAndroid":{"m_huaweiAds":{"m_rewardMedium":"hw-r-m"},"m_unityAds":{"m_AppId":"u-1"}}})"));
    EXPECT_EQ(settings.m_tavikAdsAccountId, "a1");
    EXPECT_EQ(settings.m_tavikAdsToken, "t1");
    EXPECT_EQ(settings._eStoreType(), EStoreType::_HUAWEI);
    EXPECT_EQ(settings._interstitialPeriodShow(), 45);
    EXPECT_EQ(settings.m_backgroungColor, engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(settings._eGameTopGravity(), EGravity::TOP_RIGHT);
    EXPECT_EQ(settings._URL_EVENT, "http://127.0.0.1:9");
    EXPECT_DOUBLE_EQ(settings.m_netTotalTimeoutSeconds, 2.5);
    EXPECT_EQ(settings.m_adUnitsAndroid.GetHuAds().GetUnitType(EAdUnitType::E::_REWARD)[1], "hw-r-m");
    EXPECT_EQ(settings.m_adUnitsAndroid.GetUnityAds().GetAppId(), "u-1");
    // A network or unit that the text leaves out reads as an empty string, even when its
    // neighbours in the same block are set.
    EXPECT_EQ(settings.m_adUnitsAndroid.GetFacebook().GetAppId(), "");
    EXPECT_EQ(settings.m_adUnitsAndroid.GetAdmob().GetUnitType(EAdUnitType::E::_GAME_TOP)[0], "");
}

TEST(TavikAdsSettings, BadFilesKeepTheDefaultsAndNeverLogTheToken) {
    const char* secret = "s3cr3t-token";
    // In order: a missing comma, a text where a bool belongs, an array where an object belongs, an
    // array as the root, and no text at all. In the second and third the token itself is well
    // formed and comes before the bad value, so finding it unset afterwards shows that nothing is
    // applied by halves.
    const std::string cases[] = {
        std::string(R"({"m_tavikAdsAccountId":"a1","m_tavikAdsToken":")") + secret + R"(" "m_isAdmob":true})",
        std::string(R"({"m_tavikAdsToken":")") + secret + R"(","m_bannerIsUse":"yes"})",
        std::string(R"({"m_tavikAdsToken":")") + secret + R"(","m_adUnitsAndroid":[1]})",
        std::string(R"([")") + secret + R"("])",
        "",
    };
    for (const auto& text : cases) {
        testing_support::LogCapture log;
        TavikAdsSettings settings;
        EXPECT_FALSE(settings.Parse(text)) << text;
        EXPECT_EQ(settings.m_tavikAdsToken, "") << text;
        EXPECT_FALSE(settings._bannerIsUse()) << text;
        EXPECT_EQ(log.Warnings().size(), 1u) << text;
        // A message that quoted the text around the error would carry the token into the log.
        EXPECT_EQ(log.CountContaining(secret), 0) << text;
    }
    testing_support::LogCapture log;
    TavikAdsSettings settings;
    // A file that cannot be opened is reported the same way as a bad one: false and a single
    // warning.
    EXPECT_FALSE(settings.Load("/nonexistent/tavik/settings.json"));
    EXPECT_EQ(log.Warnings().size(), 1u);
}

// A number of the right kind but outside its range keeps that one setting's default with one warning that
// names the key; the rest of the file still applies.
TEST(TavikAdsSettings, NumbersOutsideTheirRangeKeepTheirDefault) {
    // The lambdas below hold this by reference, so it must be declared before them and outlive
    // them.
    const TavikAdsSettings defaults;
    // The value is raw JSON put into the text as it stands. Whole-number settings refuse a
    // fraction such as 2.5 and also 1e10, which does not fit an int; a timeout of 0.0001 is under
    // the least allowed 0.001, and 601 is over the total's 600.
    const struct {
        const char* key;
        const char* value;
        std::function<bool(const TavikAdsSettings&)> isDefault;
    } cases[] = {
        {"m_interstitialPeriodShow", "1e10", [&](auto& s) { return s.m_interstitialPeriodShow == 0; }},
        {"m_interstitialPeriodShow", "-5", [&](auto& s) { return s.m_interstitialPeriodShow == 0; }},
        {"m_interstitialPeriodShow", "2.5", [&](auto& s) { return s.m_interstitialPeriodShow == 0; }},
        {"m_netConnectTimeoutSeconds", "1e300", [&](auto& s) { return s.m_netConnectTimeoutSeconds == 10.0; }},
        {"m_netConnectTimeoutSeconds", "0", [&](auto& s) { return s.m_netConnectTimeoutSeconds == 10.0; }},
        {"m_netConnectTimeoutSeconds", "0.0001", [&](auto& s) { return s.m_netConnectTimeoutSeconds == 10.0; }},
        {"m_netTotalTimeoutSeconds", "-1", [&](auto& s) { return s.m_netTotalTimeoutSeconds == 30.0; }},
        {"m_netTotalTimeoutSeconds", "601", [&](auto& s) { return s.m_netTotalTimeoutSeconds == 30.0; }},
        {"m_contentRating", "3", [&](auto& s) { return s.m_contentRating == EContentRating::_CHILDREN; }},
        {"me_storeType", "-1", [&](auto& s) { return s.me_storeType == EStoreType::_GOOGLE_PLAY; }},
        {"me_bannerGravity", "6", [&](auto& s) { return s.me_bannerGravity == EGravity::BOTTOM; }},
        {"me_bannerGravity", "1e10", [&](auto& s) { return s.me_bannerGravity == EGravity::BOTTOM; }},
        {"me_gameTopGravity", "99", [&](auto& s) { return s.me_gameTopGravity == EGravity::BOTTOM_LEFT; }},
        {"m_backgroungColor", R"({"r":2})", [&](auto& s) { return s.m_backgroungColor == defaults.m_backgroungColor; }},
    };
    for (const auto& c : cases) {
        // Gives for example {"m_isAdmob":true,"m_contentRating":3}; the first key is the witness
        // that the rest of the text still applies.
        const std::string text = std::string(R"({"m_isAdmob":true,")") + c.key + "\":" + c.value + "}";
        testing_support::LogCapture log;
        TavikAdsSettings settings;
        // True, unlike for a value of the wrong kind, which makes the whole parse fail.
        EXPECT_TRUE(settings.Parse(text)) << text;
        EXPECT_TRUE(settings._isAdmob()) << text;
        EXPECT_TRUE(c.isDefault(settings)) << text;
        // A part of a colour is reported by its path, so the key becomes m_backgroungColor.r.
        const std::string key = std::string(c.key) + (std::string(c.key) == "m_backgroungColor" ? ".r" : "");
        // The quotes are part of the search, so a longer key that merely contains this one would
        // not match.
        EXPECT_EQ(log.CountContaining("\"" + key + "\" must be"), 1) << text;
        EXPECT_EQ(log.Warnings().size(), 1u) << text;
    }

    // The ends of each range are taken.
    TavikAdsSettings settings;
    // The adjacent raw strings join into one JSON text. 2147483647 is the largest value of a
    // 32-bit int.
    ASSERT_TRUE(settings.Parse(R"({"m_interstitialPeriodShow":2147483647,"m_netConnectTimeoutSeconds":0.001,)"
                               R"("m_netTotalTimeoutSeconds":600,"me_bannerGravity":5,"me_gameTopGravity":0,)"
                               R"("m_contentRating":2,"me_storeType":2,"m_backgroungColor":{"r":0,"g":1}})"));
    EXPECT_EQ(settings.m_interstitialPeriodShow, 2147483647);
    EXPECT_DOUBLE_EQ(settings.m_netConnectTimeoutSeconds, 0.001);
    EXPECT_DOUBLE_EQ(settings.m_netTotalTimeoutSeconds, 600.0);
    EXPECT_EQ(settings.me_bannerGravity, EGravity::BOTTOM_RIGHT);
    EXPECT_EQ(settings.me_gameTopGravity, EGravity::TOP);
    EXPECT_EQ(settings.m_contentRating, EContentRating::_ADULT);
    EXPECT_EQ(settings.me_storeType, EStoreType::_APPLE);
    // Only r and g are given; b and a keep their default of 1.
    EXPECT_EQ(settings.m_backgroungColor, engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
}

TEST(TavikAdsSettings, IdentifierTexts) {
    EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::E::_GAME_TOP), "gametop");
    EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::E::_ALL), "All");
    // A value outside the enum gives a fixed text; here it has a capital letter, while the network
    // version below is in lower case.
    EXPECT_EQ(EAdUnitType::GetString(static_cast<EAdUnitType::E>(9)), "Error");
    // GetName hands a known number back unchanged, negative ones included, and answers -99 for the
    // rest. The two enums differ in range: -2 is known here and 5 is not, while for networks 9 is
    // known and -1 is not.
    EXPECT_EQ(EAdUnitType::GetName(-2), -2);
    EXPECT_EQ(EAdUnitType::GetName(5), -99);
    EXPECT_EQ(EAdNetworkType::GetString(EAdNetworkType::E::_IRON_SOURCE), "ironsource");
    EXPECT_EQ(EAdNetworkType::GetString(static_cast<EAdNetworkType::E>(10)), "error");
    EXPECT_EQ(EAdNetworkType::GetName(9), 9);
    EXPECT_EQ(EAdNetworkType::GetName(-1), -99);
}

}  // namespace
