/*
 * Draws an on/off switch and animates it between its two states. Click records the target and the
 * knob's travel, Button::Click stores the action and starts the routine, and the IEClick override
 * reads both.
 */
#include "sdk/settings/ButtonAudio.h"

#include "engine/core/Time.h"
#include "sdk/settings/SlicedPanel.h"
#include "sdk/settings/TavikSetting.h"

#include <algorithm>

namespace tavik::setting {

void ButtonAudio::Init(bool _status) {
    m_status = _status;
    SetStatus(TavikSetting::GetColor(_status), _status ? kKnobX : -kKnobX);
}

void ButtonAudio::SetStatus(engine::Color _color, float _posX) {
    if (mh_sprBg) SlicedPanel::SetColor(mh_sprBg.get(), _color);
    if (!mh_transPoint) return;
    engine::Vector3 p = mh_transPoint->localPosition();
    p.x = _posX;
    mh_transPoint->SetLocalPosition(p);
}

void ButtonAudio::Click(DL_OnClick _onClick, bool _status) {
    // Checked here as well as in Button::Click, since the two fields below would otherwise change
    // under a running animation.
    if (IsClickPending()) return;
    m_status = _status;
    // A signed distance, not a position: switching on goes from -0.05 by 0.1 to 0.05, which is why
    // IEClick ends at half of it.
    m_posXFinish = _status ? 2.0f * kKnobX : -2.0f * kKnobX;
    Button::Click(std::move(_onClick));
}

engine::Routine ButtonAudio::IEClick() {
    const engine::Color from = TavikSetting::GetColor(!m_status);
    const engine::Color to = TavikSetting::GetColor(m_status);
    const float x0 = mh_transPoint ? mh_transPoint->localPosition().x : 0.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() * kSwitchSpeed;
        const float k = std::min(t, 1.0f);
        SetStatus(engine::Color::Lerp(from, to, k), x0 + k * m_posXFinish);
        co_await engine::WaitForFrames{1};
    }
    SetStatus(to, m_posXFinish / 2.0f);
    RunPending();
}

}  // namespace tavik::setting
