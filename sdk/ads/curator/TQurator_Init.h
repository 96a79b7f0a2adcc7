#pragma once

#include "sdk/ads/curator/TQurator_Reward.h"
#include "sdk/ads/net/TRate.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace tavik::ads::sdk {

// The settings part of the init document: global settings, reward limits and the rate record. Its "Q"
// is read as a TQurator_Scenario.
class TQurator_Init {
public:
    struct TGlobalSetting {
        std::string P;   // image domain
        std::string RD;  // click domain
        std::string V;   // video domain
        int SessionPeriod = 0;
        int TopShowTime = 0;
    };

    TGlobalSetting G;
    TQurator_Reward R;
    std::optional<TRate> A;  // applied only when the document carries one
    std::string E;

    static TQurator_Init Read(const nlohmann::json& object);
    // Nothing when "E" holds an error; else the reward limits, the global settings and the rate record.
    void Apply() const;

private:
    static TGlobalSetting ReadGlobal(const nlohmann::json& object);
    void ApplyGlobal() const;
};

}  // namespace tavik::ads::sdk
