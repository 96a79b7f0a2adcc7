#pragma once

#include "engine/routine/Behaviour.h"
#include "sdk/ads/common/TavikAdsSettings.h"

#include <string>

namespace tavik::ads::sdk {

// Makes the SDK's services once per process, in the order the SDK core needs them (settings, local store,
// curator, the four scenarios, timer, request sender, device description), and ends them all. The core
// and the ad units' maker sit above these and fill their own slots; the teardown ends them too.
class SdkServices {
public:
    // `settings` become the SDK's settings service; the routines run on `entry`; `packageName` is the app's
    // id in its store. A second call does nothing.
    static void Create(TavikAdsSettings settings, engine::Behaviour* entry, const std::string& packageName);
    // Ends every service, last made first, and forgets what the process kept besides (authentication,
    // account, rate record, server bases): a Create after it starts a fresh SDK.
    static void Destroy();
};

}  // namespace tavik::ads::sdk
