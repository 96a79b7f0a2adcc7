/*
 * Sets up one SDK run in a controlled environment: the constructor prepares the frame loop,
 * preferences, clocks, settings and entry object, Create starts the services, and the frame
 * methods move time forward. Both SDK clocks read the engine's game time, so they advance only
 * when a test steps a frame. The engine and the SDK clocks are global state, which is why the
 * constructor resets the loop first and the destructor undoes the set-up.
 */
#include "tests/sdk/support/SdkRig.h"

#include "engine/app/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ads/common/SdkClock.h"
#include "sdk/ads/entry/SdkServices.h"
#include "sdk/ads/net/NetRequest.h"
#include "sdk/ads/store/DevInfo.h"

#include <chrono>
#include <thread>

namespace testing_support {

using namespace tavik::ads::sdk;

SdkRig::SdkRig(std::string prefsPath)
    : m_prefsPath(prefsPath.empty() ? m_dir.File("prefs.db") : std::move(prefsPath)),
      m_server(std::make_unique<MakerServer>(ACCOUNT_ID, TOKEN)) {
    engine::FrameLoop::Shutdown();
    engine::Screen::SetSize(1280, 720);
    engine::PlayerPrefs::Open(m_prefsPath);
    // Wall time is the fixed start plus game time plus the shift: at game second 10 with a shift
    // of -3600 it reads 1699996410. The steady clock below leaves the shift out, so moving the
    // device's clock does not disturb measured intervals.
    SdkClock::SetSource([this] { return UNIX_START + engine::Time::timeAsDouble() + m_wallClockShift; },
                        [] { return std::int64_t{0}; });
    SdkClock::SetSteadySource([] { return engine::Time::timeAsDouble(); });

    m_settings.m_tavikAdsAccountId = ACCOUNT_ID;
    m_settings.m_tavikAdsToken = TOKEN;
    m_settings.m_GooglePlay_PackageName = "com.example.carwash";
    m_settings._URL_QURATOR = m_server->baseUrl();
    m_settings._URL_QURATOR_STATIC = m_server->baseUrl();
    m_settings._URL_SESSION = m_server->baseUrl();
    m_settings._URL_EVENT = m_server->baseUrl();
    m_settings._URL_CRASH_REPORT = m_server->baseUrl();
    // Generous: a loaded machine or a sanitizer build must not turn a local answer into a time-out.
    // The tests of time-outs set short ones themselves.
    m_settings.m_netConnectTimeoutSeconds = 5.0;
    m_settings.m_netTotalTimeoutSeconds = 10.0;

    auto* object = engine::GameObject::Create("TavikAds");
    engine::GameObject::DontDestroyOnLoad(object);
    m_entry = object->AddComponent<engine::Behaviour>();
}

SdkRig::~SdkRig() {
    // The services go first, while the frame loop, the clocks and the server still exist. The
    // clock source must be cleared because its lambda holds a pointer to this rig.
    SdkServices::Destroy();
    engine::FrameLoop::Shutdown();
    SdkClock::SetSource(nullptr, nullptr);
    SdkClock::SetSteadySource(nullptr);
}

TavikAdsSettings& SdkRig::settings() {
    TavikAdsSettings* created = TavikAdsSettings::_get();
    return created != nullptr ? *created : m_settings;
}

// The services must exist before the client id is reported, because DevInfo is reached through its
// global accessor.
void SdkRig::Create(const std::string& clientId) {
    SdkServices::Create(m_settings, m_entry, m_settings.m_GooglePlay_PackageName);
    DevInfo::_get()->OnCreate(1, clientId, "14", "321");
}

void SdkRig::SetEntryActive(bool active) { m_entry->gameObject()->SetActive(active); }

void SdkRig::Frame(double dt) {
    StepFrame(dt);
    Settle();
}

void SdkRig::StepFrame(double dt) {
    m_realtime += dt;
    engine::FrameLoop::Step(dt, m_realtime);
}

void SdkRig::RunSeconds(double seconds, double dt) {
    // Adding 0.5 rounds to the nearest frame count: 0.3 / 0.1 comes out just below 3 in floating
    // point and would otherwise be cut to 2 frames.
    const auto frames = static_cast<long>(seconds / dt + 0.5);
    for (long i = 0; i < frames; ++i) Frame(dt);
}

// Returns true at once when there is no network service, and false when the real-time limit passes
// first. Frame ignores that result, so a test that must know calls this itself.
bool SdkRig::Settle(double realSeconds) {
    if (NetRequest::_get() == nullptr) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    int quietFrames = 0;
    // Two quiet frames: the routine whose transfer just ended finishes in the next one, and may start more.
    while (quietFrames < 2) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // A transfer in flight restarts the quiet count, and the short sleep gives it real time to
        // progress without a busy loop.
        if (NetRequest::_get()->transfersInFlight() > 0) {
            quietFrames = 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        } else {
            ++quietFrames;
        }
        // The zero step and unchanged real time let routines run without moving either clock.
        engine::FrameLoop::Step(0.0, m_realtime);
    }
    return true;
}

double SdkRig::gameTime() const { return engine::Time::timeAsDouble(); }

}  // namespace testing_support
