#pragma once

#include "sdk/ads/scenarios/ARule.h"

namespace tavik::ads::sdk {

// A rule of an ad network, with the server's rule id reported in show and click events.
class RuleOther : public ARule {
public:
    int m_ruleId = 0;

    int GetRuleId() const override { return m_ruleId; }

    RuleOther& Set(EAdNetworkType::E _eAdNetworkType, int _ruleId, int _showTime, EAdUnitPrice _eAdUnitPrice,
                   int _countShowingLimit, int _countShowingValue);
};

}  // namespace tavik::ads::sdk
