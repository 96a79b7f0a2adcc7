#pragma once

#include "engine/render/Color.h"
#include "sdk/ads/common/AdUnitsData.h"
#include "sdk/ads/common/EContentRating.h"
#include "sdk/ads/common/EGravity.h"
#include "sdk/ads/common/EStoreType.h"
#include "sdk/ads/common/IAdsGet.h"

#include <string>

namespace tavik::ads::sdk {

// The app's SDK settings, read from one JSON resource at start (docs/sdk-settings.md). The fields are the
// entry template's; the server bases, request limits and ad unit ids come with them. Server bases are empty
// by default, which keeps the SDK offline. The settings the SDK is created with are its IAdsGet service.
class TavikAdsSettings : public IAdsGet {
public:
    // Once per process; a second call does nothing.
    static void Create(TavikAdsSettings settings);
    static TavikAdsSettings* _get() { return As<TavikAdsSettings>(); }

    bool m_isTesting = false;
    std::string m_tavikAdsAccountId;
    std::string m_tavikAdsToken;  // a secret: never logged
    EContentRating m_contentRating = EContentRating::_CHILDREN;
    EStoreType me_storeType = EStoreType::_GOOGLE_PLAY;
    std::string m_urlYourSite;
    std::string m_developerName;
    std::string m_GooglePlay_PackageName;
    std::string m_Huawei_AppID;
    std::string m_Apple_AppID;
    bool m_isCrossPromotion = false;
    bool m_isTavikAdvertising = false;
    bool m_isExchange = false;
    bool m_isAdmob = false;
    bool m_isFacebook = false;
    bool m_isUnityAds = false;
    bool m_isHuAds = false;
    bool m_isAppLovin = false;
    bool m_isIronSource = false;
    bool m_isGameOffers = false;
    bool m_bannerIsUse = false;
    bool m_bannerStartAwake = false;
    bool m_isBackground = false;
    engine::Color m_backgroungColor = engine::Color::white();
    EGravity me_bannerGravity = EGravity::BOTTOM;
    bool m_interstitialIsUse = false;
    int m_interstitialPeriodShow = 0;
    bool m_rewardIsUse = false;
    bool m_gameTopIsUse = false;
    bool m_gameTopStartAwake = false;
    EGravity me_gameTopGravity = EGravity::BOTTOM_LEFT;

    std::string _URL_QURATOR;
    std::string _URL_QURATOR_STATIC;
    std::string _URL_SESSION;
    std::string _URL_EVENT;
    std::string _URL_CRASH_REPORT;
    double m_netConnectTimeoutSeconds = 10.0;
    double m_netTotalTimeoutSeconds = 30.0;

    AdUnitsData m_adUnitsAndroid;
    AdUnitsData m_adUnitsDummyAndroid;  // the test ids, used in test mode

    // Reads the JSON resource. A missing or unreadable file, or a value of the wrong kind, logs one line and
    // leaves every setting at its default; the result says whether the file was applied. A number outside
    // its range logs one line and keeps that setting's default.
    bool Load(const std::string& path);
    bool Parse(const std::string& json);

    bool _isTesting() const override { return m_isTesting; }
    EContentRating _eContentRating() const override { return m_contentRating; }
    EStoreType _eStoreType() const override { return me_storeType; }
    bool _isCrossPromotion() const override { return m_isCrossPromotion; }
    bool _isExchange() const override { return m_isExchange; }
    bool _isTavikAdvertising() const override { return m_isTavikAdvertising; }
    bool _isAdmob() const override { return m_isAdmob; }
    bool _isFacebook() const override { return m_isFacebook; }
    bool _isUnityAds() const override { return m_isUnityAds; }
    bool _isHuAds() const override { return m_isHuAds; }
    bool _isAppLovin() const override { return m_isAppLovin; }
    bool _isIronSource() const override { return m_isIronSource; }
    bool _isGameOffers() const override { return m_isGameOffers; }
    bool _bannerIsUse() const override { return m_bannerIsUse; }
    bool _bannerStartAwake() const override { return m_bannerStartAwake; }
    void Set_bannerStartAwake(bool value) override { m_bannerStartAwake = value; }
    EGravity _eBannerGravity() const override { return me_bannerGravity; }
    bool _interstitialIsUse() const override { return m_interstitialIsUse; }
    int _interstitialPeriodShow() const override { return m_interstitialPeriodShow; }
    bool _rewardIsUse() const override { return m_rewardIsUse; }
    bool _gameTopIsUse() const override { return m_gameTopIsUse; }
    bool _gameTopStartAwake() const override { return m_gameTopStartAwake; }
    void Set_gameTopStartAwake(bool value) override { m_gameTopStartAwake = value; }
    EGravity _eGameTopGravity() const override { return me_gameTopGravity; }
};

}  // namespace tavik::ads::sdk
