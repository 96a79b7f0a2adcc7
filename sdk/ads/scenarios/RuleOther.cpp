/*
 * Fills a network rule in one call and returns the rule itself, so that the call can be chained;
 * values are stored unchecked.
 */
#include "sdk/ads/scenarios/RuleOther.h"

namespace tavik::ads::sdk {

RuleOther& RuleOther::Set(EAdNetworkType::E network, int ruleId, int showTime, EAdUnitPrice price, int limit,
                          int counted) {
    me_adNetworkType = network;
    m_ruleId = ruleId;
    m_showTime = showTime;
    me_adUnitPrice = price;
    m_countShowingLimit = limit;
    m_countShowingValue = counted;
    return *this;
}

}  // namespace tavik::ads::sdk
