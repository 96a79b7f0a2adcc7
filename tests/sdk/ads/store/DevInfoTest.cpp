/*
 * Checks the device details the SDK keeps: the client id and its fallback, the store codes, screen
 * and profile values, and language codes. DevInfo and dbLocal are singletons reached through
 * _get(), so SdkRig must create them before a test drives them directly. An id given to OnCreate
 * also lands in dbLocal, and a later OnCreate with an empty id takes it from there. When both are
 * empty, a report goes to the rig's server.
 */
#include "sdk/ads/store/DevInfo.h"

#include "engine/platform/DeviceInfo.h"
#include "sdk/ads/store/dbLocal.h"
#include "tests/sdk/support/SdkRig.h"

#include <gtest/gtest.h>

namespace {

using tavik::ads::sdk::dbLocal;
using tavik::ads::sdk::DevInfo;
using testing_support::SdkRig;

TEST(DevInfo, ClientIdComesFromThePluginOrTheStoreOrIsReported) {
    SdkRig rig;
    rig.Create("gaid-first");
    EXPECT_EQ(DevInfo::_get()->_CLIENT_ID(), "gaid-first");
    EXPECT_EQ(dbLocal::_get()->_clientID(), "gaid-first");
    EXPECT_EQ(DevInfo::_get()->_OPERATING_SYSTEM_VERSION(), "14");
    EXPECT_EQ(DevInfo::_get()->_BUNDLE_CODE(), "321");

    DevInfo::_get()->OnCreate(2, "", "15", "322");
    EXPECT_EQ(DevInfo::_get()->_CLIENT_ID(), "gaid-first");  // the stored one
    EXPECT_EQ(DevInfo::_get()->_CLIENT_TYPE(), 2);
    EXPECT_EQ(rig.server().Count("/report"), 0);

    // Both sources must be empty here, so the store is cleared and the instance holding the old id
    // is replaced before OnCreate runs again.
    dbLocal::_get()->Set_clientID("");
    DevInfo::DestroyInstance();
    DevInfo::Create("com.example.carwash", tavik::ads::sdk::EStoreType::_GOOGLE_PLAY);
    DevInfo::_get()->OnCreate(0, "", "15", "322");
    EXPECT_EQ(DevInfo::_get()->_CLIENT_ID(), "");
    rig.Frame();
    const auto reports = rig.server().Requests("/report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("Details"), "U_SDK: DevInfo: OnCreate: ???");
    EXPECT_EQ(reports[0].Field("Report"), "401: _clientId.Length = 0");
    EXPECT_FALSE(reports[0].HasField("GAID"));
}

TEST(DevInfo, OperatingSystemCodeFollowsTheStore) {
    SdkRig rig;
    rig.Create();
    using tavik::ads::sdk::EStoreType;
    // The cast value 7 gets "2", the same code as Apple.
    for (const auto& [store, code] : {std::pair{EStoreType::_GOOGLE_PLAY, "0"}, {EStoreType::_HUAWEI, "1"},
                                      {EStoreType::_APPLE, "2"}, {static_cast<EStoreType>(7), "2"}}) {
        DevInfo::DestroyInstance();
        DevInfo::Create("pkg", store);
        EXPECT_EQ(DevInfo::_get()->_OPERATING_SYSTEM(), code);
    }
    EXPECT_EQ(DevInfo::_get()->_SDK_VERSION_FULL(), "6.0.3h");
    EXPECT_EQ(DevInfo::_get()->_GENDER(), "O");
    EXPECT_EQ(DevInfo::_get()->_YOB(), 0);
    EXPECT_EQ(DevInfo::_get()->_SCREEN_WIDTH(), 1280);
    EXPECT_EQ(DevInfo::_get()->_SCREEN_HEIGHT(), 720);
    EXPECT_FALSE(DevInfo::_get()->_MAKE().empty());
    EXPECT_FALSE(DevInfo::_get()->_MODEL().empty());
}

// Codes 2, 25 and 99 give EN just as 10 does, and both Chinese codes, 40 and 41, give ZH.
TEST(DevInfo, LanguageCodesBecomeTwoLetters) {
    const struct {
        int code;
        const char* text;
    } cases[] = {{0, "AF"}, {2, "EN"}, {7, "CZ"}, {8, "DK"}, {10, "EN"}, {15, "DE"}, {16, "GR"}, {22, "JP"},
                 {25, "EN"}, {30, "RU"}, {31, "HR"}, {38, "UA"}, {39, "VI"}, {40, "ZH"}, {41, "ZH"}, {42, "EN"},
                 {99, "EN"}};
    for (const auto& c : cases) {
        engine::DeviceInfo::SetSystemLanguage(c.code);
        EXPECT_EQ(DevInfo::GetLang(), c.text) << c.code;
    }
    // The setting is static, so the 99 left by the loop would outlast this test.
    engine::DeviceInfo::SetSystemLanguage(-1);
    EXPECT_EQ(engine::DeviceInfo::LanguageOfLocale("de_DE.UTF-8"), 15);
    // The region decides for Chinese: TW gives 41, CN gives 40.
    EXPECT_EQ(engine::DeviceInfo::LanguageOfLocale("zh_TW"), 41);
    EXPECT_EQ(engine::DeviceInfo::LanguageOfLocale("zh_CN.UTF-8"), 40);
    EXPECT_EQ(engine::DeviceInfo::LanguageOfLocale("C"), 42);
    EXPECT_EQ(engine::DeviceInfo::LanguageOfLocale(""), 42);
}

}  // namespace
