/*
 * Joins both ends of a load in one object: the scenario starts it through IAdUnitLoader, and the
 * ad unit reports the outcome through IOnAdUnitLoader. SetAdUnit has to come before RunLoader,
 * which otherwise only stores its values.
 */
#pragma once

#include "sdk/ads/scenarios/IAdUnitLoader.h"
#include "sdk/ads/scenarios/IOnAdUnitLoader.h"

namespace tavik::ads::sdk {

class AdUnitLoader : public IAdUnitLoader, public IOnAdUnitLoader {
public:
    void Clear() override;
    void SetAdUnit(IExampleAdUnit* _exampleAdUnit) override { mi_exampleAdUnit = _exampleAdUnit; }
    void RunLoader(bool _isLoadedAndShowing, int _eAdUnitPriceMin, int _ruleId, int _showTime,
                   const std::string& _ruleJson) override;
    bool IsReady() const override;
    void Hide() override;
    EAdUnitLoadStatus ShowAdUnitReady() override;
    void OnTimerFinish() override;

    void SetLoadReady() override;
    bool SetLoadFailed() override;

    // How many loads have succeeded so far.
    long _loadsReady() const { return m_loadsReady; }

private:
    void RunLoaderNext();

    bool m_isLoadedAndShowing = false;
    int m_ruleId = -1;
    int m_eAdUnitPriceMin = 0;
    // Level of the current attempt; it ends one below the minimum when the last attempt fails.
    int m_eAdUnitPriceStep = 0;
    int m_showTime = 0;
    std::string m_ruleJson;
    IExampleAdUnit* mi_exampleAdUnit = nullptr;  // owned by the scenario, which outlives its loader
    // Not reset by Clear or RunLoader, so ScenarioGameTop can compare it with an earlier value to
    // notice a new load.
    long m_loadsReady = 0;
};

}  // namespace tavik::ads::sdk
