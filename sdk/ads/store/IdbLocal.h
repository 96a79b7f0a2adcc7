/*
 * Separates the users of the SDK's saved state from the preference keys behind it: they read and
 * set values here, and dbLocal decides on fallbacks, limits and the moment of saving.
 */
#pragma once

#include "sdk/ads/common/EAdUnitType.h"
#include "sdk/ads/common/ServiceSlot.h"

#include <string>

namespace tavik::ads::sdk {

// The SDK's state in the preference store; the local store (dbLocal) fills the slot.
class IdbLocal : public ServiceSlot<IdbLocal> {
public:
    virtual ~IdbLocal() = default;

    // Not const, because asking also records the start: a second call returns false.
    virtual bool _firstStart() = 0;
    virtual std::string _installRefferer() const = 0;
    virtual void Set_installRefferer(const std::string& value) = 0;
    virtual std::string _clientID() const = 0;
    virtual void Set_clientID(const std::string& value) = 0;
    virtual int _sessionPeriod() const = 0;
    virtual void Set_sessionPeriod(int value) = 0;
    virtual int _videoVolume() const = 0;
    virtual void Set_videoVolume(int value) = 0;
    virtual std::string _domenUrlClick() const = 0;
    virtual void Set_domenUrlClick(const std::string& value) = 0;
    virtual std::string _domenUrlImage() const = 0;
    virtual void Set_domenUrlImage(const std::string& value) = 0;
    virtual std::string _domenUrlVideo() const = 0;
    virtual void Set_domenUrlVideo(const std::string& value) = 0;
    // The raw rules text, empty when none is stored. This interface only reads rules; dbLocal has
    // the setter.
    virtual std::string GetScenarioRules(EAdUnitType::E _eAdUnitType) const = 0;
    // The three values are set together, as one state of the reward limit.
    virtual void SetRewardData(int _countPerDayMax, int _rewardCountShowing24, int _rewardNextShowAvailable) = 0;
    virtual bool _isRewardAvailable() const = 0;
    virtual int _isRewardTimeOk() const = 0;
};

}  // namespace tavik::ads::sdk
