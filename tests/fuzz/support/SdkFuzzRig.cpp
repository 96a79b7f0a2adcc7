#include "tests/fuzz/support/SdkFuzzRig.h"

#include "tests/fuzz/support/FuzzLog.h"

#include <cstdlib>

namespace testing_support {

namespace {

// Together longer than the scenarios' waits for new rules (21 s for the stored defaults, 55 s for the
// server), so every input also runs both ways back to rules.
constexpr int kFrames = 2;
constexpr double kFrameSeconds = 30.0;

}  // namespace

SdkFuzzRig& SdkFuzzRig::Get() {
    static SdkFuzzRig* rig = [] {
        FuzzLog::Silence();  // before the rig: its set-up logs too
        auto* made = new SdkFuzzRig();
        // Torn down at exit before the engine's statics made so far, which its objects still use; a
        // static rig would go after them.
        std::atexit([] { delete rig; });
        return made;
    }();
    return *rig;
}

SdkFuzzRig::SdkFuzzRig() {
    auto& s = m_ads.settings();
    s._URL_QURATOR = s._URL_QURATOR_STATIC = s._URL_SESSION = s._URL_EVENT = s._URL_CRASH_REPORT = "";
    s.m_isExchange = s.m_isUnityAds = s.m_isHuAds = s.m_isAppLovin = s.m_isIronSource = true;
    m_ads.Create();
    m_ads.units().failAtOnce = true;  // the units' maker exists once the SDK does
}

void SdkFuzzRig::Run() {
    for (int i = 0; i < kFrames; ++i) m_ads.sdk().StepFrame(kFrameSeconds);
}

}  // namespace testing_support
