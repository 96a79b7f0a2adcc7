#pragma once

#include "sdk/ads/common/EAdUnitLoadStatus.h"
#include "sdk/ads/scenarios/IExampleAdUnit.h"

#include <string>

namespace tavik::ads::sdk {

// Loads a scenario's current ad unit, stepping down from the high price level to the rule's lowest.
class IAdUnitLoader {
public:
    virtual ~IAdUnitLoader() = default;

    virtual void Clear() = 0;
    virtual void SetAdUnit(IExampleAdUnit* _exampleAdUnit) = 0;
    virtual void RunLoader(bool _isLoadedAndShowing, int _eAdUnitPriceMin, int _ruleId, int _showTime,
                           const std::string& _ruleJson) = 0;
    virtual bool IsReady() const = 0;
    virtual void Hide() = 0;
    virtual EAdUnitLoadStatus ShowAdUnitReady() = 0;
    virtual void OnTimerFinish() = 0;
};

}  // namespace tavik::ads::sdk
