#pragma once

#include "tests/sdk/support/AdsRig.h"

namespace testing_support {

// The SDK as the game runs it offline (no server base configured, so no request leaves the process), with
// the curator and the four scenarios over scripted ad units whose every load fails. Every ad type and
// every network is on, so any rule a document holds becomes a rule object. One per fuzz process: the
// documents go straight to the curator's handlers, and Run() plays the frames in which the scenarios work
// through what they were given, fall back to the stored defaults and wait out their throttles.
class SdkFuzzRig {
public:
    // Made on the first call and kept until the process exits (its preference file is in $TMPDIR).
    static SdkFuzzRig& Get();

    void Run();

private:
    SdkFuzzRig();

    AdsRig m_ads;
};

}  // namespace testing_support
