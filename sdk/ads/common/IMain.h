/*
 * Declares what the rest of the SDK can ask of its core: showing and hiding ads, rating, sharing,
 * opening sites, the camera permission and quitting. Callers reach the one instance through
 * `_get()`, which returns null before the core is made and after DestroyInstance. Requests that
 * end in an answer or a closed ad take one of the AdsCallbacks functions, where an empty function
 * is allowed.
 */
#pragma once

#include "engine/render/Color.h"
#include "sdk/ads/common/AdUnitsData.h"
#include "sdk/ads/common/AdsCallbacks.h"
#include "sdk/ads/common/EAdNetworkType.h"
#include "sdk/ads/common/ServiceSlot.h"

#include <string>

namespace tavik::ads::sdk {

// The SDK core, as the rest of the SDK calls it. The core sits above every other service: it fills this
// slot itself when it is made.
class IMain : public ServiceSlot<IMain> {
public:
    virtual ~IMain() = default;

    // Handed out by reference, so copy whatever has to outlive the core.
    virtual const AdUnitsData& _adUnitsData() const = 0;
    virtual void GetClientID() = 0;
    virtual void OnApplicationPause(bool _isPause) = 0;
    virtual void ChangeOrientationDevice() = 0;
    virtual void AddUrlDomins(const std::string& _domenUrlClick, const std::string& _domenUrlImage,
                              const std::string& _domenUrlVideo) = 0;
    virtual void AddNetworkInit(EAdNetworkType::E _eAdNetworkType) = 0;
    virtual void BackgroundSet(bool _isShow) = 0;
    virtual void BackgroundSetColor(engine::Color _backgroundColor) = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity() = 0;
    virtual float BannerGetHeight() = 0;
    // The callback comes by value, so an implementation can move it into its own storage and the
    // caller's copy may go away.
    virtual bool InterstitialShow(DL_OnInterstitialClosed _onClosed) = 0;
    virtual int RewardGetTimeToShowing() = 0;
    virtual bool RewardIsReady() = 0;
    virtual void RewardShow(DL_OnRewardFinished _onFinished, bool _isShowIgnore, const std::string& _key,
                            const std::string& _value) = 0;
    virtual void GameTopShow() = 0;
    virtual void GameTopHide() = 0;
    virtual void GameTopSetGravity() = 0;
    // The callback can receive four answers, so a handler has to deal with _LAITER and _ESC
    // besides _YES and _NO.
    virtual bool RateApp(DL_OnRateApp _onRateApp) = 0;
    virtual void RateAppGotoMarket() = 0;
    virtual void OpenSite(const std::string& _urlYourSite) = 0;
    virtual void MoreGames(const std::string& _developerName) = 0;
    virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
    virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                             const std::string& _imageType) = 0;
    virtual void CheckPermissionCamera(DL_OnCheckPermissionCamera _onCheck) = 0;
    virtual void AppQuitTry() = 0;
    virtual void AppQuit() = 0;
};

}  // namespace tavik::ads::sdk
