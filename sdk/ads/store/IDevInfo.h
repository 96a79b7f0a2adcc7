/*
 * Lets code read the device description without knowing the class that gathers it, through one
 * shared slot and getters that change nothing.
 */
#pragma once

#include "sdk/ads/common/ServiceSlot.h"

#include <string>

namespace tavik::ads::sdk {

// The device description the server requests and the ad plugin receive; DevInfo fills the slot.
class IDevInfo : public ServiceSlot<IDevInfo> {
public:
    // Virtual so that deleting the object through this interface also destroys the strings held by
    // DevInfo.
    virtual ~IDevInfo() = default;

    virtual std::string _PACKAGE_NAME() const = 0;
    // A digit as text: DevInfo gives "0" for Google Play, "1" for Huawei and "2" otherwise.
    virtual std::string _OPERATING_SYSTEM() const = 0;
    virtual std::string _GENDER() const = 0;
    virtual int _YOB() const = 0;
    virtual int _CLIENT_TYPE() const = 0;
    virtual std::string _CLIENT_ID() const = 0;
    virtual std::string _OPERATING_SYSTEM_VERSION() const = 0;
    virtual std::string _MAKE() const = 0;
    virtual std::string _MODEL() const = 0;
    virtual std::string _SDK_VERSION_FULL() const = 0;
    virtual std::string _BUNDLE_CODE() const = 0;
    virtual std::string _DEVICE_LANGUAGE() const = 0;
    virtual int _SCREEN_ORIENTATION() const = 0;
    virtual int _SCREEN_HEIGHT() const = 0;
    virtual int _SCREEN_WIDTH() const = 0;
};

}  // namespace tavik::ads::sdk
