/*
 * Joins the stored values of DevInfoBase with two interfaces: other code reads through IDevInfo,
 * and the plugin's report comes in through IDevInfoW. Create puts the single object into the
 * IDevInfo slot, and both views then refer to the same data. A value read before OnCreate is the
 * default from DevInfoBase, for example "-987" for the system version.
 */
#pragma once

#include "sdk/ads/store/DevInfoBase.h"
#include "sdk/ads/store/IDevInfo.h"
#include "sdk/ads/store/IDevInfoW.h"

namespace tavik::ads::sdk {

class DevInfo : public DevInfoBase, public IDevInfo, public IDevInfoW {
public:
    // Once per process; a second call does nothing.
    static void Create(const std::string& _packageName, EStoreType _eStoreType);
    // The same object as in the IDevInfo slot, seen as the full class so that OnCreate can be
    // reached.
    static DevInfo* _get() { return As<DevInfo>(); }

    void OnCreate(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                  const std::string& _bundle_code) override;

    std::string _PACKAGE_NAME() const override { return m_packageName; }
    std::string _OPERATING_SYSTEM() const override;
    std::string _GENDER() const override { return m_gender; }
    int _YOB() const override { return m_yob; }
    int _CLIENT_TYPE() const override { return m_clientType; }
    std::string _CLIENT_ID() const override { return m_clientId; }
    std::string _OPERATING_SYSTEM_VERSION() const override { return m_operating_system_version; }
    std::string _MAKE() const override;
    std::string _MODEL() const override;
    std::string _SDK_VERSION_FULL() const override { return M_SDK_VERSION_FULL; }
    std::string _BUNDLE_CODE() const override { return m_bundle_code; }
    // Not cached: a changed system language shows at the next call.
    std::string _DEVICE_LANGUAGE() const override { return GetLang(); }
    int _SCREEN_ORIENTATION() const override;
    int _SCREEN_HEIGHT() const override;
    int _SCREEN_WIDTH() const override;

    // The system language as two letters.
    static std::string GetLang();

private:
    DevInfo(const std::string& packageName, EStoreType storeType);
};

}  // namespace tavik::ads::sdk
