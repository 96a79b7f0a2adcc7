/*
 * Turns one rule into a series of load attempts on the current ad unit, starting at the high
 * price. RunLoader stores the rule's values, and each SetLoadFailed repeats the load one level
 * lower with those same values until the minimum is passed. Showing, hiding and destroying go
 * straight to the unit and do nothing when none is set.
 */
#include "sdk/ads/scenarios/AdUnitLoader.h"

#include "sdk/ads/common/EAdUnitPrice.h"

namespace tavik::ads::sdk {

namespace {

constexpr int kHigh = static_cast<int>(EAdUnitPrice::_HIGH);

}  // namespace

void AdUnitLoader::Clear() { m_ruleId = -1; }

void AdUnitLoader::RunLoader(bool isLoadedAndShowing, int priceMin, int ruleId, int showTime,
                             const std::string& ruleJson) {
    m_isLoadedAndShowing = isLoadedAndShowing;
    m_eAdUnitPriceMin = priceMin;
    m_ruleId = ruleId;
    m_showTime = showTime;
    m_ruleJson = ruleJson;
    // Must be set before the load starts, because a unit may report failure from inside Load.
    m_eAdUnitPriceStep = kHigh;
    RunLoaderNext();
}

void AdUnitLoader::RunLoaderNext() {
    if (mi_exampleAdUnit != nullptr) mi_exampleAdUnit->Load(m_isLoadedAndShowing, m_eAdUnitPriceStep, m_ruleId, m_ruleJson);
}

void AdUnitLoader::SetLoadReady() {
    m_eAdUnitPriceStep = kHigh;
    ++m_loadsReady;
}

bool AdUnitLoader::SetLoadFailed() {
    --m_eAdUnitPriceStep;
    // With a minimum one below high, the first failure loads at the minimum and the second returns
    // false without loading.
    if (m_eAdUnitPriceStep < m_eAdUnitPriceMin) return false;
    RunLoaderNext();
    return true;
}

EAdUnitLoadStatus AdUnitLoader::ShowAdUnitReady() {
    if (mi_exampleAdUnit == nullptr) return EAdUnitLoadStatus::_NONE;
    return mi_exampleAdUnit->Show(m_showTime) ? EAdUnitLoadStatus::_READY : EAdUnitLoadStatus::_FAILED;
}

void AdUnitLoader::OnTimerFinish() {
    if (mi_exampleAdUnit != nullptr) mi_exampleAdUnit->Destroy();
}

void AdUnitLoader::Hide() {
    if (mi_exampleAdUnit != nullptr) mi_exampleAdUnit->Hide();
}

bool AdUnitLoader::IsReady() const { return mi_exampleAdUnit != nullptr && mi_exampleAdUnit->IsReady(); }

}  // namespace tavik::ads::sdk
