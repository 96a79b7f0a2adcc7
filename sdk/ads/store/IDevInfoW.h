#pragma once

#include <string>

namespace tavik::ads::sdk {

// What the ad plugin reports about the device once it knows the client id.
class IDevInfoW {
public:
    virtual ~IDevInfoW() = default;
    virtual void OnCreate(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                          const std::string& _bundle_code) = 0;
};

}  // namespace tavik::ads::sdk
