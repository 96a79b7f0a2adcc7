#pragma once

#include "sdk/ads/common/EAdNetworkType.h"
#include "sdk/ads/common/ServiceSlot.h"
#include "sdk/ads/scenarios/IExampleAdUnit.h"
#include "sdk/ads/scenarios/IOnAdUnitLoader.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace tavik::ads::sdk {

class Scenario;

// Makes the ad unit of one network for a scenario; the kind of unit follows the scenario's ad type. The
// ad units sit above the scenarios, so the maker fills this slot from above.
class IAdUnitFactory : public ServiceSlot<IAdUnitFactory> {
public:
    using UnitIds = std::optional<std::array<std::string, 3>>;

    virtual ~IAdUnitFactory() = default;

    // `_adUnitsId`: the unit ids [low, medium, high] of the network, none for the maker's own sources.
    virtual std::unique_ptr<IExampleAdUnit> CreateAdUnit(Scenario& _scenario, EAdNetworkType::E _eAdNetworkType,
                                                         const UnitIds& _adUnitsId, IOnAdUnitLoader& _loader) = 0;
};

}  // namespace tavik::ads::sdk
