/*
 * Checks a rule's limit against its count: limit 2 passes at counts 0 and 1, limit 0 at none, and
 * -1 at any.
 */
#include "sdk/ads/scenarios/ARule.h"

namespace tavik::ads::sdk {

bool ARule::IsHaveSomethingToShow() const {
    return m_countShowingLimit == -1 || (m_countShowingLimit > 0 && m_countShowingValue < m_countShowingLimit);
}

}  // namespace tavik::ads::sdk
