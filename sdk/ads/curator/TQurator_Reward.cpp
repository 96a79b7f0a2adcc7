#include "sdk/ads/curator/TQurator_Reward.h"

#include "sdk/ads/common/JsonRead.h"
#include "sdk/ads/store/dbLocal.h"

namespace tavik::ads::sdk {

TQurator_Reward TQurator_Reward::Read(const nlohmann::json& object) {
    TQurator_Reward reward;
    reward.I = JsonRead::Bool(object, "I");
    reward.D = JsonRead::Int(object, "D");
    reward.S = JsonRead::Int(object, "S");
    reward.N = JsonRead::Int(object, "N");
    return reward;
}

void TQurator_Reward::Apply() const {
    // Without a store the limits are dropped silently.
    if (!I && dbLocal::_get() != nullptr) dbLocal::_get()->SetRewardData(D, S, N);
}

}  // namespace tavik::ads::sdk
