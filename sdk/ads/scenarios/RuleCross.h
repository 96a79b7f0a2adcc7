#pragma once

#include "sdk/ads/scenarios/RuleOther.h"

namespace tavik::ads::sdk {

// One cross-promotion block: shown once, its description handed to the ad unit as it came.
class RuleCross : public RuleOther {
public:
    std::string m_crossJson;

    std::string GetJson() const override { return m_crossJson; }
};

}  // namespace tavik::ads::sdk
