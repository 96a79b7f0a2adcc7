/*
 * Plays a scale animation on a press and then runs the stored action. That action doubles as the
 * busy flag: Click sets it, and RunPending or OnDisable empties it.
 */
#include "sdk/settings/Button.h"

#include "engine/core/Time.h"
#include "sdk/settings/ViewMain.h"

namespace tavik::setting {

void Button::Awake() { mh_trans = transform(); }

void Button::Click(DL_OnClick _onClick) {
    if (IsClickPending() || !_onClick) return;
    mDl_onCclick = std::move(_onClick);
    StartRoutine("IEClick", IEClick());
}

void Button::OnDisable() {
    if (!IsClickPending()) return;
    mDl_onCclick = nullptr;
    if (mh_trans) mh_trans->SetLocalScale(engine::Vector3::one());
}

engine::Routine Button::IEClick() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() * kClickSpeed;
        const IViewMain* main = ViewMain::_get();
        const float s = main != nullptr ? main->GetClickTime(t) : 1.0f;
        const float z = mh_trans->localScale().z;
        mh_trans->SetLocalScale({s, s, z});
        co_await engine::WaitForFrames{1};
    }
    mh_trans->SetLocalScale(engine::Vector3::one());
    RunPending();
}

void Button::RunPending() {
    // Emptying the member before the call lets the action press this button again; the explicit
    // null is needed because a moved-from std::function is left in an unspecified state.
    DL_OnClick action = std::move(mDl_onCclick);
    mDl_onCclick = nullptr;
    if (action) action();
}

}  // namespace tavik::setting
