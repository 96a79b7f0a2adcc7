#pragma once

#include "sdk/ads/common/EAdUnitType.h"
#include "sdk/ads/scenarios/IAdUnitFactory.h"
#include "tests/sdk/support/ScriptedAdUnit.h"

#include <memory>
#include <vector>

namespace testing_support {

// Makes a ScriptedAdUnit for every unit a scenario asks for, and finds them again for the test. It fills
// the ad units' maker slot; the SDK's teardown ends it.
class ScriptedAdUnitFactory : public tavik::ads::sdk::IAdUnitFactory {
public:
    static void Create() {
        if (mc_this == nullptr) mc_this = std::make_unique<ScriptedAdUnitFactory>();
    }
    static ScriptedAdUnitFactory* _get() { return As<ScriptedAdUnitFactory>(); }

    std::unique_ptr<tavik::ads::sdk::IExampleAdUnit> CreateAdUnit(tavik::ads::sdk::Scenario& scenario,
                                                                  tavik::ads::sdk::EAdNetworkType::E network,
                                                                  const UnitIds& ids,
                                                                  tavik::ads::sdk::IOnAdUnitLoader& loader) override;

    // The unit of that ad type and network; nullptr when none was made.
    ScriptedAdUnit* Unit(tavik::ads::sdk::EAdUnitType::E type, tavik::ads::sdk::EAdNetworkType::E network) const;
    int created() const { return static_cast<int>(m_units.size()); }

    bool failAtOnce = false;  // for the units made from now on

private:
    struct Made {
        tavik::ads::sdk::EAdUnitType::E type;
        ScriptedAdUnit* unit;  // owned by its scenario
    };
    std::vector<Made> m_units;
};

}  // namespace testing_support
