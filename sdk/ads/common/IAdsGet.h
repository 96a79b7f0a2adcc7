/*
 * Declares getters for the test flag, the content rating and store, the networks in use and the
 * behaviour of each ad type. Callers reach the one instance through `_get()`, which returns null
 * until the slot is filled and again after DestroyInstance. Two setters for the start-awake flags
 * are the only way to change a setting through this interface.
 */
#pragma once

#include "sdk/ads/common/EContentRating.h"
#include "sdk/ads/common/EGravity.h"
#include "sdk/ads/common/EStoreType.h"
#include "sdk/ads/common/ServiceSlot.h"

namespace tavik::ads::sdk {

// Read access to the app's SDK settings for the rest of the SDK; the settings the SDK was created with
// (TavikAdsSettings) fill its slot.
class IAdsGet : public ServiceSlot<IAdsGet> {
public:
    // The slot deletes the instance through a pointer to this interface, which needs a virtual
    // destructor.
    virtual ~IAdsGet() = default;

    virtual bool _isTesting() const = 0;
    virtual EContentRating _eContentRating() const = 0;
    virtual EStoreType _eStoreType() const = 0;
    virtual bool _isCrossPromotion() const = 0;
    virtual bool _isExchange() const = 0;
    virtual bool _isTavikAdvertising() const = 0;
    virtual bool _isAdmob() const = 0;
    virtual bool _isFacebook() const = 0;
    virtual bool _isUnityAds() const = 0;
    virtual bool _isHuAds() const = 0;
    virtual bool _isAppLovin() const = 0;
    virtual bool _isIronSource() const = 0;
    virtual bool _isGameOffers() const = 0;
    virtual bool _bannerIsUse() const = 0;
    virtual bool _bannerStartAwake() const = 0;
    virtual void Set_bannerStartAwake(bool value) = 0;
    virtual EGravity _eBannerGravity() const = 0;
    virtual bool _interstitialIsUse() const = 0;
    // The settings parser refuses negative numbers for the setting of this name.
    virtual int _interstitialPeriodShow() const = 0;
    virtual bool _rewardIsUse() const = 0;
    virtual bool _gameTopIsUse() const = 0;
    virtual bool _gameTopStartAwake() const = 0;
    virtual void Set_gameTopStartAwake(bool value) = 0;
    virtual EGravity _eGameTopGravity() const = 0;
};

}  // namespace tavik::ads::sdk
