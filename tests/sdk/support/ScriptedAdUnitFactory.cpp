/*
 * Hands each new scripted unit to the scenario that asked for it and keeps a plain pointer for the
 * test's lookups. Such a pointer is valid only while the scenario keeps its unit.
 */
#include "tests/sdk/support/ScriptedAdUnitFactory.h"

namespace testing_support {

using namespace tavik::ads::sdk;

std::unique_ptr<IExampleAdUnit> ScriptedAdUnitFactory::CreateAdUnit(Scenario& scenario, EAdNetworkType::E network,
                                                                    const UnitIds& ids, IOnAdUnitLoader& loader) {
    auto unit = std::make_unique<ScriptedAdUnit>(scenario, network, ids, loader, failAtOnce);
    m_units.push_back({scenario._eAdUnitType(), unit.get()});
    return unit;
}

// With several units of the same type and network, the one made first is returned.
ScriptedAdUnit* ScriptedAdUnitFactory::Unit(EAdUnitType::E type, EAdNetworkType::E network) const {
    for (const Made& made : m_units)
        if (made.type == type && made.unit->network == network) return made.unit;
    return nullptr;
}

}  // namespace testing_support
