#pragma once

#include "sdk/ads/common/EButtonResponse.h"

#include <functional>
#include <string>

namespace tavik::ads {

// The game's callbacks; an empty function means none.
using DL_OnRewardFinished = std::function<void(bool _isFinish, const std::string& _key, const std::string& _value)>;
using DL_OnInterstitialClosed = std::function<void()>;
using DL_OnRateApp = std::function<void(sdk::EButtonResponse)>;
using DL_OnCheckPermissionCamera = std::function<void(sdk::EButtonResponse)>;

}  // namespace tavik::ads
