#pragma once

#include "sdk/ads/common/EAdUnitType.h"

#include <array>
#include <string>

namespace tavik::ads::sdk {

// One network's app id and unit ids.
class IAdUnitsData {
public:
    virtual ~IAdUnitsData() = default;
    virtual std::string GetAppId() const = 0;
    // [low, medium, high] ids of the banner, interstitial or reward units; three "" for other types.
    virtual std::array<std::string, 3> GetUnitType(EAdUnitType::E type) const = 0;
};

}  // namespace tavik::ads::sdk
