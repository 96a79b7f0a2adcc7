#pragma once

#include "tests/sdk/support/MainStandIn.h"
#include "tests/sdk/support/ScriptedAdUnitFactory.h"
#include "tests/sdk/support/SdkRig.h"

#include <string>

namespace testing_support {

// The SdkRig with scripted ad units beneath the scenarios and a stand-in core recording what would reach
// the ad plugin. Settings: every ad type and the networks the tests use are on, the banner and the game
// top start paused.
class AdsRig {
public:
    explicit AdsRig(std::string prefsPath = "");
    AdsRig(const AdsRig&) = delete;
    AdsRig& operator=(const AdsRig&) = delete;

    SdkRig& sdk() { return m_sdk; }
    MakerServer& server() { return m_sdk.server(); }
    tavik::ads::sdk::TavikAdsSettings& settings() { return m_sdk.settings(); }
    // After Create().
    MainStandIn& main() { return *MainStandIn::_get(); }
    ScriptedAdUnitFactory& units() { return *ScriptedAdUnitFactory::_get(); }

    // The SDK's services, then the stand-in core and the scripted units' maker above them.
    void Create(const std::string& clientId = "gaid-1");
    // The start-up handshake the core sends once the client id is known: the init request for the used
    // ad types, answered into the curator.
    void Handshake();
    // A unit of the scripted kind; fails the test's expectations when absent.
    ScriptedAdUnit& Unit(tavik::ads::sdk::EAdUnitType::E type, tavik::ads::sdk::EAdNetworkType::E network);

private:
    SdkRig m_sdk;
};

}  // namespace testing_support
