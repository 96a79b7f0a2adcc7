/*
 * Receives the curator's JSON answers, stores the settings they carry and turns their queues into
 * rule lists for the scenarios. OnInit and ParseScenarioNew both reduce a text to an optional set
 * of queues and meet in ApplyScenarioPart, which puts the stored default rules in place of an
 * unreadable answer, builds the lists and has UpdateScenarios hand them out. The lists wait in
 * md_scenarioRulesAdType, which is emptied at each pass, while the static network list lives on
 * between passes. Rules are built only for ad types that the IAdsGet settings switch on, so those
 * settings must exist first.
 */
#include "sdk/ads/curator/Qurator.h"

#include "engine/core/Log.h"
#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/common/IMain.h"
#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/common/JsonRead.h"
#include "sdk/ads/curator/TQurator_Init.h"
#include "sdk/ads/curator/TQurator_Reward.h"
#include "sdk/ads/net/BuildConfig.h"
#include "sdk/ads/scenarios/RuleCross.h"
#include "sdk/ads/scenarios/RuleGameTop.h"
#include "sdk/ads/scenarios/Scenario.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "sdk/ads/store/dbLocal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavik::ads::sdk {

using nlohmann::json;
using TQueue = TQurator_Scenario::TQueue;
using TRules = TQurator_Scenario::TRules;

namespace {

constexpr EAdUnitType::E kFourTypes[] = {EAdUnitType::E::_BANNER, EAdUnitType::E::_INTERSTITIAL,
                                         EAdUnitType::E::_REWARD, EAdUnitType::E::_GAME_TOP};

// An int, because TQueue::A arrives as a plain number from the document.
constexpr int kGameTopQueue = static_cast<int>(EAdUnitType::E::_GAME_TOP);

// A price level outside low..high would make the loader try levels no ad unit has, or never spend an
// unlimited rule.
EAdUnitPrice PriceLevel(int value) {
    return static_cast<EAdUnitPrice>(std::clamp(value, static_cast<int>(EAdUnitPrice::_LOW),
                                                static_cast<int>(EAdUnitPrice::_HIGH)));
}

}  // namespace

// Uses new directly because the constructor is private and std::make_unique could not reach it.
void Qurator::Create() {
    if (mc_this == nullptr) mc_this.reset(new Qurator());
}

// The end of the SDK: the next one announces every network again.
Qurator::~Qurator() { ml_adNetworkInitStatus.clear(); }

// Saves the settings, passes the stored domains and session period on, then deals with the rules.
// An empty text leaves m_isInitDone as it was; an unreadable one sets it to false.
void Qurator::OnInit(EAdUnitType::E type, const std::string& text) {
    const dbLocal::SaveBatch batch;
    std::optional<Queues> queues;
    std::string error;
    if (!text.empty()) {
        // One reading serves both parts: the settings decide m_isInitDone, the queues the rules.
        try {
            const json document = JsonRead::Parse(text);
            // The queues are kept before the settings are read: if TQurator_Init::Read then
            // throws, the rules of this answer are still used and only its settings are left out.
            queues = TQurator_Scenario::Read(document).Q;
            TQurator_Init::Read(document).Apply();
            m_isInitDone = true;
        } catch (const JsonRead::Error& readError) {
            error = readError.what();
            m_isInitDone = false;
            engine::Log::Warning("Qurator: init answer not applied: {}", error);
        }
    } else {
        error = "the answer is empty";
    }
    // Done for a failed answer too, with the values the store already holds, and ahead of the
    // rules so that the domains are passed on before a scenario starts.
    if (dbLocal* store = dbLocal::_get()) {
        if (IMain::_get() != nullptr)
            IMain::_get()->AddUrlDomins(store->_domenUrlClick(), store->_domenUrlImage(), store->_domenUrlVideo());
        if (ThreadTimer::_get() != nullptr) ThreadTimer::_get()->SetSessionPeriod(store->_sessionPeriod());
    }
    ApplyScenarioPart(type, std::move(queues), error, text.size(), false);
}

void Qurator::ParseScenarioNew(EAdUnitType::E type, const std::string& text, bool isDefault) {
    std::optional<Queues> queues;
    std::string error = "the answer is empty";
    if (!text.empty()) {
        try {
            queues = TQurator_Scenario::Read(JsonRead::Parse(text)).Q;
        } catch (const JsonRead::Error& readError) {
            error = readError.what();
            engine::Log::Warning("Qurator: {} rules not readable: {}", EAdUnitType::GetEnumName(type), error);
        }
    }
    ApplyScenarioPart(type, std::move(queues), error, text.size(), isDefault);
}

// Common end of both handlers. Queues that were read but are all switched off still count as an
// answer, so they bring no defaults and no report; UpdateScenarios then tells those scenarios that
// nothing came.
void Qurator::ApplyScenarioPart(EAdUnitType::E type, std::optional<Queues> queues, const std::string& error,
                                std::size_t jsonLength, bool isDefault) {
    if (!queues) {
        // A request for the defaults comes in with an empty text on purpose, so only a failed
        // server answer is reported.
        if (!isDefault && INetRequest::_get() != nullptr)
            INetRequest::_get()->CrashWarn("TQurator_Scenario", "ParseScenario : " + EAdUnitType::GetEnumName(type),
                                           "402", error + " :: _json.count = " + std::to_string(jsonLength));
        queues = DefaultQueues(type);
    } else {
        queues = UsedQueues(std::move(*queues));
    }
    // Lists left from the last pass, for types it did not hand out, must not mix with the new
    // ones.
    md_scenarioRulesAdType.clear();
    for (const TQueue& queue : *queues)
        if (queue.R) CreateRules(queue);
    UpdateScenarios(type);
}

Qurator::Queues Qurator::UsedQueues(Queues queues) const {
    // IsUsed is false for numbers outside the four types as well, so no queue of an unknown type
    // reaches CreateRules.
    std::erase_if(queues, [](const TQueue& queue) { return !IsUsed(queue.A); });
    return queues;
}

// Reads one stored queue for each wanted type that is in use. For example, _REWARD gives at most
// one queue, _ALL up to four, and _SELECT none when a curator is configured.
Qurator::Queues Qurator::DefaultQueues(EAdUnitType::E type) const {
    std::vector<EAdUnitType::E> types;
    // Without a curator or mirror to ask (offline), the handshake's empty answer can only ever be empty:
    // every type starts from its stored defaults instead of from nothing.
    const bool offlineHandshake = type == EAdUnitType::E::_SELECT && !BuildConfig::HasCurator();
    if (type == EAdUnitType::E::_ALL || offlineHandshake)
        types.assign(std::begin(kFourTypes), std::end(kFourTypes));
    else if (std::find(std::begin(kFourTypes), std::end(kFourTypes), type) != std::end(kFourTypes))
        types.push_back(type);
    Queues queues;
    const dbLocal* store = dbLocal::_get();
    for (const EAdUnitType::E each : types) {
        if (store == nullptr || !IsUsed(static_cast<int>(each))) continue;
        // Caught inside the loop, so one unreadable stored queue costs only its own type.
        try {
            TQueue queue = TQurator_Scenario::ReadQueue(JsonRead::Parse(store->GetScenarioRules(each)));
            queue.A = static_cast<int>(each);  // the queue kept under this type's key serves this type
            queues.push_back(std::move(queue));
        } catch (const JsonRead::Error& readError) {
            engine::Log::Warning("Qurator: stored {} rules not readable: {}", EAdUnitType::GetEnumName(each),
                                 readError.what());
        }
    }
    return queues;
}

void Qurator::CreateRules(const TQueue& queue) {
    ARule::List rules = queue.A == kGameTopQueue ? GameTopRules(*queue.R) : OrdinaryRules(*queue.R);
    // Storing no empty list lets UpdateScenarios count a type without rules among those that got
    // nothing.
    if (rules.empty()) return;
    NoteNetworks(rules);
    // A second queue for the same ad type replaces the first.
    md_scenarioRulesAdType[static_cast<EAdUnitType::E>(EAdUnitType::GetName(queue.A))] = std::move(rules);
}

// Keeps the order of the templates. A cross-promotion template yields one rule per block, any
// other at most one: three blocks give three rules, each passing 1 and 0 where the other networks
// pass L and V.
ARule::List Qurator::OrdinaryRules(const std::vector<TRules>& templates) const {
    ARule::List rules;
    // No null check is needed: without settings IsUsed has already turned every queue away.
    const bool crossPromotion = IAdsGet::_get()->_isCrossPromotion();
    for (const TRules& rule : templates) {
        // The range check comes before the cast to the network enum. An L of 0 drops the template,
        // while a negative L lets it through.
        if (rule.A < 0 || rule.A > 8 || rule.L == 0) continue;
        const auto network = static_cast<EAdNetworkType::E>(rule.A);
        if (network == EAdNetworkType::E::_CROSS_PROMOTION) {
            if (!crossPromotion) continue;
            for (const auto& block : rule.B) {
                auto cross = std::make_unique<RuleCross>();
                cross->Set(network, rule.U, rule.S, EAdUnitPrice::_HIGH, 1, 0);
                cross->m_crossJson = block.ToJson();
                rules.push_back(std::move(cross));
            }
        } else if (IsNetworkOn(network)) {
            auto other = std::make_unique<RuleOther>();
            other->Set(network, rule.U, rule.S, PriceLevel(rule.P), rule.L, rule.V);
            rules.push_back(std::move(other));
        }
    }
    return rules;
}

// A and L of the templates are not looked at: the network is fixed, and every rule gets a showing
// limit of -1 and the _LOW price level.
ARule::List Qurator::GameTopRules(const std::vector<TRules>& templates) const {
    ARule::List rules;
    if (!IAdsGet::_get()->_isGameOffers()) return rules;
    for (const TRules& rule : templates) {
        auto top = std::make_unique<RuleGameTop>();
        top->me_adNetworkType = EAdNetworkType::E::_GAME_OFFERS;
        top->m_starProgress = rule.R;
        top->m_title = rule.T;
        top->m_priority = rule.P;
        top->m_urlCLickPart = rule.C;
        top->m_urlImagePart = rule.I;
        top->m_countShowingLimit = -1;
        top->me_adUnitPrice = EAdUnitPrice::_LOW;
        rules.push_back(std::move(top));
    }
    return rules;
}

// Adds networks not seen before with status false, which marks them for the announcement in
// UpdateScenarios; a known one keeps its status.
void Qurator::NoteNetworks(const ARule::List& rules) {
    for (const auto& rule : rules) {
        const EAdNetworkType::E network = rule->GetAdNetworkType();
        const bool known = std::any_of(ml_adNetworkInitStatus.begin(), ml_adNetworkInitStatus.end(),
                                       [network](const AdNetworkInitStatus& s) { return s.me_adNetworkType == network; });
        if (!known) ml_adNetworkInitStatus.push_back({network, false});
    }
}

// Announces new networks first, then hands out the lists, starts their scenarios and last turns to
// the types without rules. For _BANNER only that one list is taken; lists of other types stay in
// the map until the next pass.
void Qurator::UpdateScenarios(EAdUnitType::E type) {
    for (AdNetworkInitStatus& status : ml_adNetworkInitStatus) {
        if (status.m_status) continue;
        if (IMain::_get() != nullptr) IMain::_get()->AddNetworkInit(status.me_adNetworkType);
        status.m_status = true;
    }
    std::vector<EAdUnitType::E> types;
    if (type == EAdUnitType::E::_SELECT || type == EAdUnitType::E::_ALL)
        types.assign(std::begin(kFourTypes), std::end(kFourTypes));
    else if (std::find(std::begin(kFourTypes), std::end(kFourTypes), type) != std::end(kFourTypes))
        types.push_back(type);
    // Being local, both lists survive a start that leads back into ApplyScenarioPart and clears
    // the member map.
    std::vector<Scenario::DL_RunLoadNextAdUnit> starts;
    std::vector<EAdUnitType::E> without;
    for (const EAdUnitType::E each : types) {
        auto found = md_scenarioRulesAdType.find(each);
        if (found == md_scenarioRulesAdType.end()) {
            without.push_back(each);
            continue;
        }
        if (Scenario* scenario = Scenario::OfType(each)) starts.push_back(scenario->SetScenario(std::move(found->second)));
        md_scenarioRulesAdType.erase(found);
    }
    // Starting one may bring in other rules (its defaults); every list is in place before any starts.
    for (const auto& start : starts) start();
    // A scenario that ran out and got nothing must not stay empty for the rest of the run.
    for (const EAdUnitType::E each : without)
        if (Scenario* scenario = Scenario::OfType(each)) scenario->OnNoNewRules();
}

// Both an empty and an unreadable answer are reported as an error and leave the stored limits as
// they were.
void Qurator::OnRewardData(const std::string& text, std::optional<EAdUnitType::E>) {
    INetRequest* net = INetRequest::_get();
    if (text.empty()) {
        if (net != nullptr) net->CrashError("Qurator", "OnRewardData", "403", "_json.Length = 0");
        return;
    }
    try {
        TQurator_Reward::Read(JsonRead::Parse(text)).Apply();
    } catch (const JsonRead::Error& error) {
        engine::Log::Warning("Qurator: reward answer not applied: {}", error.what());
        if (net != nullptr) net->CrashError("TQurator_Reward", "Parse", "401", error.what());
    }
}

// Takes the raw number so that document values can be tested as they come; without settings no
// type is in use.
bool Qurator::IsUsed(int adType) {
    const IAdsGet* settings = IAdsGet::_get();
    if (settings == nullptr) return false;
    switch (static_cast<EAdUnitType::E>(adType)) {
        case EAdUnitType::E::_BANNER: return settings->_bannerIsUse();
        case EAdUnitType::E::_INTERSTITIAL: return settings->_interstitialIsUse();
        case EAdUnitType::E::_REWARD: return settings->_rewardIsUse();
        case EAdUnitType::E::_GAME_TOP: return settings->_gameTopIsUse();
        default: return false;
    }
}

bool Qurator::IsNetworkOn(EAdNetworkType::E network) {
    const IAdsGet& settings = *IAdsGet::_get();
    switch (network) {
        case EAdNetworkType::E::_EXCHANGE: return settings._isExchange();
        case EAdNetworkType::E::_TAVIK_ADVERTISING: return settings._isTavikAdvertising();
        case EAdNetworkType::E::_ADMOB: return settings._isAdmob();
        case EAdNetworkType::E::_FACEBOOK: return settings._isFacebook();
        case EAdNetworkType::E::_UNITY_ADS: return settings._isUnityAds();
        case EAdNetworkType::E::_HUADS: return settings._isHuAds();
        case EAdNetworkType::E::_APPLOVIN: return settings._isAppLovin();
        case EAdNetworkType::E::_IRON_SOURCE: return settings._isIronSource();
        // Cross-promotion and game offers land here too: their own switches are read in
        // OrdinaryRules and GameTopRules.
        default: return false;
    }
}

}  // namespace tavik::ads::sdk
