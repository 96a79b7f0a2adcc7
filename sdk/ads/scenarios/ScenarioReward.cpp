/*
 * Holds the game's callback, key and value from Show until OnRewardFinished hands them back,
 * either at once when no video starts or later when it closes.
 */
#include "sdk/ads/scenarios/ScenarioReward.h"

#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/store/dbLocal.h"

#include <algorithm>
#include <utility>

namespace tavik::ads::sdk {

void ScenarioReward::Create(engine::Behaviour* component) {
    if (mc_this == nullptr) mc_this.reset(new ScenarioReward(component));
}

ScenarioReward::ScenarioReward(engine::Behaviour* component) : Scenario(EAdUnitType::E::_REWARD, component) {}

void ScenarioReward::Show(DL_OnRewardFinished onFinished, bool isShowIgnorem, const std::string& key,
                          const std::string& value) {
    // A refusal here answers from the arguments and leaves the members alone, so a show still
    // waiting for its result keeps its callback.
    if (IAdsGet::_get() == nullptr || !IAdsGet::_get()->_rewardIsUse()) {
        if (onFinished) onFinished(false, key, value);
        return;
    }
    // Stored before the attempt, because the failing path below reports through OnRewardFinished,
    // which reads these members.
    mDl_onRewardFinished = std::move(onFinished);
    m_isShowIgnorem = isShowIgnorem;
    m_key = key;
    m_value = value;
    const bool allowed = isShowIgnorem || (dbLocal::_get() != nullptr && dbLocal::_get()->_isRewardAvailable());
    // Shown: the callback comes when the video closes.
    if (allowed && ShowFirstAvailableAdUnit() == EAdUnitLoadStatus::_READY) return;
    OnRewardFinished(false);
}

void ScenarioReward::OnRewardFinished(bool isFinish) {
    // Taking the callback out first makes a repeated finish report do nothing.
    const auto onFinished = std::exchange(mDl_onRewardFinished, nullptr);
    if (onFinished) onFinished(isFinish, m_key, m_value);
}

int ScenarioReward::RewardGetTimeToShowing() const {
    return dbLocal::_get() != nullptr ? std::max(dbLocal::_get()->_isRewardTimeOk(), 0) : 0;
}

bool ScenarioReward::IsReady() const { return mi_adUnitLoader->IsReady(); }

}  // namespace tavik::ads::sdk
