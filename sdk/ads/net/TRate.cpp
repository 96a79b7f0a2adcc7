#include "sdk/ads/net/TRate.h"

#include "engine/core/Log.h"
#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/common/JsonRead.h"
#include "sdk/ads/common/LogText.h"

namespace tavik::ads::sdk {

void TRate::Parse(const std::string& json, std::optional<EAdUnitType::E>) {
    // Not an error: the answer is logged at error level as it always has been, so filters on it still match.
    engine::Log::Error("--->> TRate: Parse: _json = {}", LogText::Clip(json));
    try {
        Read(JsonRead::Parse(json)).Apply();
    } catch (const JsonRead::Error& error) {
        if (INetRequest::_get() != nullptr) INetRequest::_get()->CrashError("TRate", "Parse", "401", error.what());
    }
}

TRate TRate::Read(const nlohmann::json& object) {
    TRate rate;
    rate.N = JsonRead::Int(object, "N");
    rate.Q = JsonRead::Int(object, "Q");
    rate.R = JsonRead::Int(object, "R");
    return rate;
}

void TRate::Apply() const {
    _RATE_APP_TIME_SHOW_NEXT = N;
    _QID = Q;
    _MIN_COUNT_STAR_FOR_SHOW = R <= 0 ? 2 : R;
}

}  // namespace tavik::ads::sdk
