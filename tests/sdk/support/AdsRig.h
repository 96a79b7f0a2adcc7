#pragma once

#include "tests/sdk/support/MainStandIn.h"
#include "tests/sdk/support/ScriptedAdUnitFactory.h"
#include "tests/sdk/support/SdkRig.h"

#include <string>

namespace testing_support {

// The SdkRig with the curator and the four scenarios on top, scripted ad units beneath them and a
// stand-in core recording what would reach the ad plugin. Settings: every ad type and the networks the
// tests use are on, the banner and the game top start paused.
class AdsRig {
public:
    explicit AdsRig(std::string prefsPath = "");
    ~AdsRig();
    AdsRig(const AdsRig&) = delete;
    AdsRig& operator=(const AdsRig&) = delete;

    SdkRig& sdk() { return m_sdk; }
    MakerServer& server() { return m_sdk.server(); }
    tavik::ads::sdk::TavikAdsSettings& settings() { return m_sdk.settings(); }
    MainStandIn& main() { return m_main; }
    ScriptedAdUnitFactory& units() { return m_units; }

    // The lower services, then the curator and the scenarios, as the core makes them.
    void Create(const std::string& clientId = "gaid-1");
    // The start-up handshake the core sends once the client id is known: the init request for the used
    // ad types, answered into the curator.
    void Handshake();
    // A unit of the scripted kind; fails the test's expectations when absent.
    ScriptedAdUnit& Unit(tavik::ads::sdk::EAdUnitType::E type, tavik::ads::sdk::EAdNetworkType::E network);

private:
    SdkRig m_sdk;  // first: the entry object outlives the scenarios' routines
    MainStandIn m_main;
    ScriptedAdUnitFactory m_units;
};

}  // namespace testing_support
