#pragma once

#include "sdk/ads/common/AdsCallbacks.h"
#include "sdk/ads/common/ServiceSlot.h"
#include "sdk/ads/scenarios/Scenario.h"

#include <string>

namespace tavik::ads::sdk {

// Shows a loaded rewarded video when the game asks and the daily limit allows it (or the game ignores
// the limit); the game hears whether the reward was earned when the video closes.
class ScenarioReward : public Scenario, public ServiceSlot<ScenarioReward> {
public:
    // Once per process; a second call does nothing.
    static void Create(engine::Behaviour* component);

    void Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnorem, const std::string& _key,
              const std::string& _value);
    void OnRewardFinished(bool _isFinish);
    // Seconds until the next reward may be shown; 0 when it may be now.
    int RewardGetTimeToShowing() const;
    bool IsReady() const;

    bool _isShowIgnorem() const { return m_isShowIgnorem; }

private:
    explicit ScenarioReward(engine::Behaviour* component);

    bool m_isShowIgnorem = false;
    DL_OnRewardFinished mDl_onRewardFinished;
    std::string m_key;
    std::string m_value;
};

}  // namespace tavik::ads::sdk
