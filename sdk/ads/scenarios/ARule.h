#pragma once

#include "sdk/ads/common/EAdNetworkType.h"
#include "sdk/ads/common/EAdUnitPrice.h"

#include <deque>
#include <memory>
#include <string>

namespace tavik::ads::sdk {

// One rule of a scenario: which network serves it, from which price level down, for how long and how
// often it may be shown.
class ARule {
public:
    using List = std::deque<std::unique_ptr<ARule>>;

    int m_showTime = 0;
    EAdNetworkType::E me_adNetworkType = EAdNetworkType::E::_ERROR;
    EAdUnitPrice me_adUnitPrice = EAdUnitPrice::_LOW;
    int m_countShowingLimit = -1;
    int m_countShowingValue = 0;

    virtual ~ARule() = default;

    virtual int GetRuleId() const { return -1; }
    virtual int GetShowTime() const { return m_showTime; }
    virtual int GetPriority() const { return 0; }
    // The description handed to the ad unit with the load; "" when the rule has none.
    virtual std::string GetJson() const { return ""; }

    EAdNetworkType::E GetAdNetworkType() const { return me_adNetworkType; }
    EAdUnitPrice GetAdUnitPrice() const { return me_adUnitPrice; }
    int GetCountShowingLimit() const { return m_countShowingLimit; }
    void SetCountShowingValue(int value) { m_countShowingValue = value; }
    int GetCountShowingValue() const { return m_countShowingValue; }
    // Unlimited, or limited and not used up yet.
    bool IsHaveSomethingToShow() const;
};

}  // namespace tavik::ads::sdk
