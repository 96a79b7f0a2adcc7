#pragma once

#include "sdk/ads/common/EGravity.h"

#include <string>

namespace tavik::ads::sdk {

// What a scenario needs of one network's ad unit.
class IExampleAdUnit {
public:
    virtual ~IExampleAdUnit() = default;

    virtual void SetGravity(EGravity _eGravity) = 0;
    virtual void Load(bool _isLoadedAndShowing, int _adUnitPrice, int _ruleId, const std::string& _ruleJson) = 0;
    virtual bool IsReady() const = 0;
    // True when it started showing a loaded ad.
    virtual bool Show(int _time) = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace tavik::ads::sdk
