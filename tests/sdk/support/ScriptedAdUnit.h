#pragma once

#include "sdk/ads/scenarios/IAdUnitFactory.h"
#include "sdk/ads/scenarios/Scenario.h"

#include <string>
#include <vector>

namespace testing_support {

// Stands in for one network's ad unit of the ad plugin, which does not exist here: it records what the
// scenario asks of it, and the test plays the plugin's callbacks (loaded, failed, on screen, closed),
// which it passes on to the loader and the scenario as a real unit would.
class ScriptedAdUnit : public tavik::ads::sdk::IExampleAdUnit {
public:
    struct LoadCall {
        bool isLoadedAndShowing = false;
        int price = 0;
        int ruleId = 0;
        std::string json;
    };
    enum class Status { None, Loading, Ready, Failed };
    // Loads past this many are ignored: a walk that never ends stops here, so its test fails instead of
    // hanging.
    static constexpr std::size_t kRunawayLoads = 200000;

    ScriptedAdUnit(tavik::ads::sdk::Scenario& scenario, tavik::ads::sdk::EAdNetworkType::E network,
                   tavik::ads::sdk::IAdUnitFactory::UnitIds ids, tavik::ads::sdk::IOnAdUnitLoader& loader,
                   bool failAtOnce);

    void SetGravity(tavik::ads::sdk::EGravity gravity) override { gravities.push_back(gravity); }
    void Load(bool isLoadedAndShowing, int price, int ruleId, const std::string& json) override;
    bool IsReady() const override { return status == Status::Ready; }
    bool Show(int time) override;
    void Hide() override { ++hides; }
    void Destroy() override;

    // The plugin's callbacks.
    void Loaded();
    void FailedToLoad();
    void Showing();
    // The full-screen ad was closed and destroyed.
    void Closed(bool rewarded = false);

    tavik::ads::sdk::EAdNetworkType::E network;
    tavik::ads::sdk::IAdUnitFactory::UnitIds ids;
    bool failAtOnce;  // every load fails inside the call, as a locked price level does
    int throwingLoads = 0;  // this many loads throw, as a faulty unit might, before any is recorded
    Status status = Status::None;
    std::vector<LoadCall> loads;
    std::vector<int> shows;
    std::vector<tavik::ads::sdk::EGravity> gravities;
    int hides = 0;
    int destroys = 0;

private:
    bool IsDisplayed() const;

    tavik::ads::sdk::Scenario& m_scenario;
    tavik::ads::sdk::IOnAdUnitLoader& m_loader;
    bool m_isLoadedAndShowing = false;
    bool m_isSendEventOnShowing = false;
    int m_adUnitPrice = 0;
};

}  // namespace testing_support
