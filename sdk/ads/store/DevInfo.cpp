/*
 * Collects what describes the device and the app for the code that reads it through IDevInfo.
 * Package name and store are set once at creation, and OnCreate later adds the client id, client
 * type, system version and bundle code. Device names, screen values and language are asked from
 * the engine on each call, so they are current and need no OnCreate.
 */
#include "sdk/ads/store/DevInfo.h"

#include "engine/input/Screen.h"
#include "engine/platform/DeviceInfo.h"
#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/store/dbLocal.h"

namespace tavik::ads::sdk {

void DevInfo::Create(const std::string& packageName, EStoreType storeType) {
    if (mc_this == nullptr) mc_this.reset(new DevInfo(packageName, storeType));
}

DevInfo::DevInfo(const std::string& packageName, EStoreType storeType) {
    // Assigned in the body because these members belong to DevInfoBase and cannot stand in this
    // constructor's initializer list.
    m_packageName = packageName;
    m_operating_system = storeType;
}

// A reported id wins and is stored for later runs; an empty one falls back to the stored id. With
// neither, the error is reported and m_clientId keeps its value, while the other fields are still
// taken over. dbLocal must have been created before this call.
void DevInfo::OnCreate(int clientType, const std::string& clientId, const std::string& osVersion,
                       const std::string& bundleCode) {
    if (!clientId.empty()) {
        dbLocal::_get()->Set_clientID(clientId);
        m_clientId = clientId;
    } else if (!dbLocal::_get()->_clientID().empty()) {
        m_clientId = dbLocal::_get()->_clientID();
    } else if (INetRequest::_get() != nullptr) {
        INetRequest::_get()->CrashError("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
    }
    m_clientType = clientType;
    m_operating_system_version = osVersion;
    m_bundle_code = bundleCode;
}

// The text follows the store the app was created for, not the running system.
std::string DevInfo::_OPERATING_SYSTEM() const {
    switch (m_operating_system) {
        case EStoreType::_GOOGLE_PLAY: return "0";
        case EStoreType::_HUAWEI: return "1";
        default: return "2";
    }
}

std::string DevInfo::_MAKE() const { return engine::DeviceInfo::deviceName(); }
std::string DevInfo::_MODEL() const { return engine::DeviceInfo::deviceModel(); }
int DevInfo::_SCREEN_ORIENTATION() const { return static_cast<int>(engine::Screen::orientation()); }
int DevInfo::_SCREEN_HEIGHT() const { return engine::Screen::height(); }
int DevInfo::_SCREEN_WIDTH() const { return engine::Screen::width(); }

std::string DevInfo::GetLang() {
    // The texts the servers know, not ISO codes ("JP", "CZ", "UA"); languages they do not serve read "EN".
    static const char* const texts[] = {
        "AF", "AR", "EN", "BE", "BG", "EN", "EN", "CZ", "DK", "NL", "EN", "EE", "EN", "FI",
        "FR", "DE", "GR", "HE", "HU", "EN", "ID", "IT", "JP", "KO", "LV", "EN", "NO", "PL",
        "PT", "RO", "RU", "HR", "SK", "SL", "ES", "SV", "TH", "TR", "UA", "VI", "ZH", "ZH",
    };
    const int code = engine::DeviceInfo::systemLanguage();
    // The bound is the table's last index and must change with it: 22 gives "JP", while -1 or 42
    // gives "EN".
    return code >= 0 && code <= 41 ? texts[code] : "EN";
}

}  // namespace tavik::ads::sdk
