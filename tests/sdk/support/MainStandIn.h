#pragma once

#include "sdk/ads/common/IMain.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Stands in for the SDK core where the curator and the scenarios reach it: it records what would go on to
// the ad plugin (domains, network announcements) and holds the unit ids. Everything else answers "nothing".
// It fills the core's slot as the core would; the SDK's teardown ends it.
class MainStandIn : public tavik::ads::sdk::IMain {
public:
    static void Create() {
        if (mc_this == nullptr) mc_this = std::make_unique<MainStandIn>();
    }
    static MainStandIn* _get() { return As<MainStandIn>(); }

    struct Domains {
        std::string click, image, video;
        bool operator==(const Domains&) const = default;
    };

    tavik::ads::sdk::AdUnitsData adUnitsData;
    std::vector<Domains> domains;
    std::vector<tavik::ads::sdk::EAdNetworkType::E> networksAnnounced;

    const tavik::ads::sdk::AdUnitsData& _adUnitsData() const override { return adUnitsData; }
    void AddUrlDomins(const std::string& click, const std::string& image, const std::string& video) override {
        domains.push_back({click, image, video});
    }
    void AddNetworkInit(tavik::ads::sdk::EAdNetworkType::E network) override { networksAnnounced.push_back(network); }

    void GetClientID() override {}
    void OnApplicationPause(bool) override {}
    void ChangeOrientationDevice() override {}
    void BackgroundSet(bool) override {}
    void BackgroundSetColor(engine::Color) override {}
    void BannerShow() override {}
    void BannerHide() override {}
    void BannerSetGravity() override {}
    float BannerGetHeight() override { return 0.0f; }
    bool InterstitialShow(tavik::ads::DL_OnInterstitialClosed) override { return false; }
    int RewardGetTimeToShowing() override { return 0; }
    bool RewardIsReady() override { return false; }
    void RewardShow(tavik::ads::DL_OnRewardFinished, bool, const std::string&, const std::string&) override {}
    void GameTopShow() override {}
    void GameTopHide() override {}
    void GameTopSetGravity() override {}
    bool RateApp(tavik::ads::DL_OnRateApp) override { return false; }
    void RateAppGotoMarket() override {}
    void OpenSite(const std::string&) override {}
    void MoreGames(const std::string&) override {}
    void SharedLink(const std::string&, const std::string&) override {}
    void SharedImage(const std::string&, const std::string&, const std::string&) override {}
    void CheckPermissionCamera(tavik::ads::DL_OnCheckPermissionCamera) override {}
    void AppQuitTry() override {}
    void AppQuit() override {}
};

}  // namespace testing_support
