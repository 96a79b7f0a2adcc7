#pragma once

#include "sdk/ads/common/EAdNetworkType.h"
#include "sdk/ads/common/EAdUnitType.h"
#include "sdk/ads/curator/TQurator_Scenario.h"
#include "sdk/ads/scenarios/ARule.h"
#include "sdk/ads/scenarios/IQurator.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavik::ads::sdk {

// Turns the curator's documents into the SDK's configuration: the global settings go to the local store
// and the timer, the queues become rules for the scenarios, and every newly seen ad network is announced
// to the ad plugin once per process.
class Qurator : public IQurator {
public:
    struct AdNetworkInitStatus {
        EAdNetworkType::E me_adNetworkType;
        bool m_status;  // announced to the plugin
    };

    // Every network ever seen in a rule during the process.
    static inline std::vector<AdNetworkInitStatus> ml_adNetworkInitStatus;

    // Once per process; a second call does nothing.
    static void Create();
    static Qurator* _get() { return As<Qurator>(); }
    ~Qurator() override;

    bool _isInitDone() const override { return m_isInitDone; }
    // Handler of the init and mirror answers; `_eAdUnitType` is the one the request carried.
    void OnInit(EAdUnitType::E _eAdUnitType, const std::string& _json) override;
    // Handler of scenario answers, and with ("", true) the way to the stored default rules.
    void ParseScenarioNew(EAdUnitType::E _eAdUnitType, const std::string& _json, bool _isDefault) override;
    // Handler of the reward event's answer.
    void OnRewardData(const std::string& _json, std::optional<EAdUnitType::E> _object);

    // Rules made by the last parse that no scenario took.
    const std::map<EAdUnitType::E, ARule::List>& _scenarioRulesAdType() const { return md_scenarioRulesAdType; }

private:
    using Queues = std::vector<TQurator_Scenario::TQueue>;

    Qurator() = default;
    // `queues` empty when the document could not be read; `error` then says why.
    void ApplyScenarioPart(EAdUnitType::E type, std::optional<Queues> queues, const std::string& error,
                           std::size_t jsonLength, bool isDefault);
    Queues UsedQueues(Queues queues) const;
    Queues DefaultQueues(EAdUnitType::E type) const;
    void CreateRules(const TQurator_Scenario::TQueue& queue);
    ARule::List OrdinaryRules(const std::vector<TQurator_Scenario::TRules>& rules) const;
    ARule::List GameTopRules(const std::vector<TQurator_Scenario::TRules>& rules) const;
    void NoteNetworks(const ARule::List& rules);
    void UpdateScenarios(EAdUnitType::E type);
    static bool IsUsed(int adType);
    static bool IsNetworkOn(EAdNetworkType::E network);

    bool m_isInitDone = false;
    std::map<EAdUnitType::E, ARule::List> md_scenarioRulesAdType;
};

}  // namespace tavik::ads::sdk
