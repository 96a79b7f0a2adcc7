#pragma once

#include "engine/routine/Behaviour.h"
#include "sdk/ads/common/TavikAdsSettings.h"
#include "tests/sdk/support/MakerServer.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>

namespace testing_support {

// The SDK's services, made and ended by the SDK's own SdkServices, on a stand-in entry component, a
// preference file of its own and a MakerServer, with the frame clock and the SDK's clocks driven together
// by the test (the device's clock can be set apart from them). Network answers are awaited in frames that
// take no game time, so a request costs real milliseconds but no game seconds.
class SdkRig {
public:
    static constexpr const char* ACCOUNT_ID = "acc-42";
    static constexpr const char* TOKEN = "tok-secret-9f3";
    static constexpr double UNIX_START = 1700000000.0;

    // `prefsPath` empty: a fresh preference file in a folder of its own, removed at the end. Given: that
    // file, kept (restarts).
    explicit SdkRig(std::string prefsPath = "");
    ~SdkRig();
    SdkRig(const SdkRig&) = delete;
    SdkRig& operator=(const SdkRig&) = delete;

    MakerServer& server() { return *m_server; }
    // Before Create(): what the SDK is made with (every server base points at the MakerServer); after it,
    // the SDK's own settings.
    tavik::ads::sdk::TavikAdsSettings& settings();
    engine::Behaviour* entry() const { return m_entry; }
    const std::string& prefsPath() const { return m_prefsPath; }

    // Creates the SDK's services and reports the client id the way the plugin would.
    void Create(const std::string& clientId = "gaid-1");
    // Deactivates or reactivates the entry object (an inactive one refuses to start routines).
    void SetEntryActive(bool active);
    // Sets the device's clock `seconds` away from the run's clock (negative: back in time).
    void SetWallClockShift(double seconds) { m_wallClockShift = seconds; }
    // One frame of `dt` game seconds, then the network is awaited.
    void Frame(double dt = 0.1);
    // Only the frame: nothing is awaited.
    void StepFrame(double dt);
    void RunSeconds(double seconds, double dt = 0.1);
    // Steps zero-length frames until no request is in flight (bounded in real time).
    bool Settle(double realSeconds = 10.0);
    double gameTime() const;

private:
    testing_support::TempDir m_dir{"sdk"};
    std::string m_prefsPath;
    double m_realtime = 0.0;
    double m_wallClockShift = 0.0;
    std::unique_ptr<MakerServer> m_server;
    tavik::ads::sdk::TavikAdsSettings m_settings;
    engine::Behaviour* m_entry = nullptr;
};

}  // namespace testing_support
