#include "tests/sdk/support/AdsRig.h"

#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/curator/Qurator.h"

#include <stdexcept>

namespace testing_support {

using namespace tavik::ads::sdk;

AdsRig::AdsRig(std::string prefsPath) : m_sdk(std::move(prefsPath)) {
    auto& s = settings();
    s.m_bannerIsUse = s.m_interstitialIsUse = s.m_rewardIsUse = s.m_gameTopIsUse = true;
    s.m_isAdmob = s.m_isFacebook = s.m_isCrossPromotion = s.m_isGameOffers = s.m_isTavikAdvertising = true;
}

void AdsRig::Create(const std::string& clientId) {
    m_sdk.Create(clientId);
    MainStandIn::Create();
    ScriptedAdUnitFactory::Create();
}

void AdsRig::Handshake() {
    std::string types;
    const auto& s = settings();
    if (s.m_bannerIsUse) types += "0,";
    if (s.m_interstitialIsUse) types += "1,";
    if (s.m_rewardIsUse) types += "2,";
    if (s.m_gameTopIsUse) types += "3,";
    // Drops the last comma, so "0,1,2,3," goes out as "0,1,2,3"; pop_back needs a non-empty
    // string.
    if (!types.empty()) types.pop_back();
    INetRequest::_get()->QuratorInit(
        [](const std::string& answer, std::optional<EAdUnitType::E> type) {
            Qurator::_get()->OnInit(type.value_or(EAdUnitType::E::_ERROR), answer);
        },
        EAdUnitType::E::_SELECT, types, true);
}

ScriptedAdUnit& AdsRig::Unit(EAdUnitType::E type, EAdNetworkType::E network) {
    ScriptedAdUnit* unit = units().Unit(type, network);
    if (unit == nullptr) throw std::logic_error("no scripted unit of that type and network");
    return *unit;
}

}  // namespace testing_support
