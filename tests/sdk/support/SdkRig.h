#pragma once

#include "engine/routine/Behaviour.h"
#include "sdk/ads/common/TavikAdsSettings.h"
#include "tests/sdk/support/MakerServer.h"

#include <memory>
#include <string>

namespace testing_support {

// The SDK's lower services (local store, timer, request sender, device description) on a stand-in entry
// component, a preference file of its own and a MakerServer, with the frame clock and the SDK clock driven
// together by the test. Network answers are awaited in frames that take no game time, so a request costs
// real milliseconds but no game seconds.
class SdkRig {
public:
    static constexpr const char* ACCOUNT_ID = "acc-42";
    static constexpr const char* TOKEN = "tok-secret-9f3";
    static constexpr double UNIX_START = 1700000000.0;

    // `prefsPath` empty: a fresh preference file, removed at the end. Given: that file, kept (restarts).
    explicit SdkRig(std::string prefsPath = "");
    ~SdkRig();
    SdkRig(const SdkRig&) = delete;
    SdkRig& operator=(const SdkRig&) = delete;

    MakerServer& server() { return *m_server; }
    // Change before Create(); every server base points at the MakerServer.
    tavik::ads::sdk::TavikAdsSettings& settings() { return m_settings; }
    engine::Behaviour* entry() const { return m_entry; }
    const std::string& prefsPath() const { return m_prefsPath; }

    // Creates the store, the timer, the request sender and the device description, and reports the
    // client id the way the plugin would.
    void Create(const std::string& clientId = "gaid-1");
    // One frame of `dt` game seconds, then the network is awaited.
    void Frame(double dt = 0.1);
    // Only the frame: nothing is awaited.
    void StepFrame(double dt);
    void RunSeconds(double seconds, double dt = 0.1);
    // Steps zero-length frames until no request is in flight (bounded in real time).
    bool Settle(double realSeconds = 10.0);
    double gameTime() const;

private:
    std::string m_prefsPath;
    bool m_ownsPrefs = false;
    double m_realtime = 0.0;
    std::unique_ptr<MakerServer> m_server;
    tavik::ads::sdk::TavikAdsSettings m_settings;
    engine::Behaviour* m_entry = nullptr;
};

}  // namespace testing_support
