#include "tests/sdk/support/AdsRig.h"

#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/scenarios/ScenarioBanner.h"
#include "sdk/ads/scenarios/ScenarioGameTop.h"
#include "sdk/ads/scenarios/ScenarioInterstitial.h"
#include "sdk/ads/scenarios/ScenarioReward.h"

#include <stdexcept>

namespace testing_support {

using namespace tavik::ads::sdk;

AdsRig::AdsRig(std::string prefsPath) : m_sdk(std::move(prefsPath)) {
    auto& s = settings();
    s.m_bannerIsUse = s.m_interstitialIsUse = s.m_rewardIsUse = s.m_gameTopIsUse = true;
    s.m_isAdmob = s.m_isFacebook = s.m_isCrossPromotion = s.m_isGameOffers = s.m_isTavikAdvertising = true;
}

AdsRig::~AdsRig() {
    ScenarioGameTop::DestroyInstance();
    ScenarioReward::DestroyInstance();
    ScenarioInterstitial::DestroyInstance();
    ScenarioBanner::DestroyInstance();
    Qurator::Destroy();
    IAdUnitFactory::Set_get(nullptr);
    IMain::Set_get(nullptr);
}

void AdsRig::Create(const std::string& clientId) {
    IMain::Set_get(&m_main);
    IAdUnitFactory::Set_get(&m_units);
    m_sdk.Create(clientId);
    Qurator::Create();
    ScenarioBanner::Create(m_sdk.entry());
    ScenarioInterstitial::Create(m_sdk.entry());
    ScenarioReward::Create(m_sdk.entry());
    ScenarioGameTop::Create(m_sdk.entry());
}

void AdsRig::Handshake() {
    std::string types;
    const auto& s = settings();
    if (s.m_bannerIsUse) types += "0,";
    if (s.m_interstitialIsUse) types += "1,";
    if (s.m_rewardIsUse) types += "2,";
    if (s.m_gameTopIsUse) types += "3,";
    if (!types.empty()) types.pop_back();
    INetRequest::_get()->QuratorInit(
        [](const std::string& answer, std::optional<EAdUnitType::E> type) {
            Qurator::_get()->OnInit(type.value_or(EAdUnitType::E::_ERROR), answer);
        },
        EAdUnitType::E::_SELECT, types, true);
}

ScriptedAdUnit& AdsRig::Unit(EAdUnitType::E type, EAdNetworkType::E network) {
    ScriptedAdUnit* unit = m_units.Unit(type, network);
    if (unit == nullptr) throw std::logic_error("no scripted unit of that type and network");
    return *unit;
}

}  // namespace testing_support
