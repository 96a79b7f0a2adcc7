#pragma once

#include "sdk/ads/common/EAdUnitType.h"
#include "sdk/ads/common/ServiceSlot.h"

#include <string>

namespace tavik::ads::sdk {

// The curator as the scenarios reach it when their rules run out; it sits above them and fills the slot.
class IQurator : public ServiceSlot<IQurator> {
public:
    virtual ~IQurator() = default;

    virtual bool _isInitDone() const = 0;
    virtual void OnInit(EAdUnitType::E _eAdUnitType, const std::string& _json) = 0;
    virtual void ParseScenarioNew(EAdUnitType::E _eAdUnitType, const std::string& _json, bool _isDefault) = 0;
};

}  // namespace tavik::ads::sdk
