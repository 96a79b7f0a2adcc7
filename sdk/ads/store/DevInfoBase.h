#pragma once

#include "sdk/ads/common/EStoreType.h"

#include <string>

namespace tavik::ads::sdk {

// The device description's values before and after the plugin reports.
class DevInfoBase {
public:
    static constexpr const char* M_SDK_VERSION_FULL = "6.0.3h";

protected:
    std::string m_packageName;
    EStoreType m_operating_system = EStoreType::_GOOGLE_PLAY;
    std::string m_gender = "O";
    int m_yob = 0;
    int m_clientType = 0;
    std::string m_clientId;
    std::string m_operating_system_version = "-987";
    std::string m_bundle_code;
};

}  // namespace tavik::ads::sdk
