#include "sdk/ads/common/TavikAdsSettings.h"

#include "sdk/ads/common/EAdNetworkType.h"
#include "sdk/ads/common/EAdUnitType.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(settings._bannerIsUse());
    EXPECT_EQ(settings._eBannerGravity(), EGravity::BOTTOM);
    EXPECT_EQ(settings.m_adUnitsDummyAndroid.GetAdmob().GetUnitType(EAdUnitType::E::_BANNER)[2], "test-banner-high");
}

TEST(TavikAdsSettings, ReadsEveryKindOfValue) {
    TavikAdsSettings settings;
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
    EXPECT_EQ(settings.m_adUnitsAndroid.GetFacebook().GetAppId(), "");
    EXPECT_EQ(settings.m_adUnitsAndroid.GetAdmob().GetUnitType(EAdUnitType::E::_GAME_TOP)[0], "");
}

TEST(TavikAdsSettings, BadFilesKeepTheDefaultsAndNeverLogTheToken) {
    const char* secret = "s3cr3t-token";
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
        EXPECT_EQ(log.CountContaining(secret), 0) << text;
    }
    testing_support::LogCapture log;
    TavikAdsSettings settings;
    EXPECT_FALSE(settings.Load("/nonexistent/tavik/settings.json"));
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(TavikAdsSettings, IdentifierTexts) {
    EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::E::_GAME_TOP), "gametop");
    EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::E::_ALL), "All");
    EXPECT_EQ(EAdUnitType::GetString(static_cast<EAdUnitType::E>(9)), "Error");
    EXPECT_EQ(EAdUnitType::GetName(-2), -2);
    EXPECT_EQ(EAdUnitType::GetName(5), -99);
    EXPECT_EQ(EAdNetworkType::GetString(EAdNetworkType::E::_IRON_SOURCE), "ironsource");
    EXPECT_EQ(EAdNetworkType::GetString(static_cast<EAdNetworkType::E>(10)), "error");
    EXPECT_EQ(EAdNetworkType::GetName(9), 9);
    EXPECT_EQ(EAdNetworkType::GetName(-1), -99);
}

}  // namespace
