#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "sdk/settings/Button.h"

namespace tavik::setting {

// The music or the sound switch: a track coloured green when on and grey when off, and a knob that
// slides to its side. A press animates the switch instead of the button; the action runs at its end.
class ButtonAudio : public Button {
public:
    static constexpr float kSwitchSpeed = 8.9f;  // the knob crosses in about 0.11 s
    static constexpr float kKnobX = 0.05f;       // the knob's place at rest, to the right when on

    engine::Ref<engine::GameObject> mh_sprBg;  // the track (a sliced panel)
    engine::Ref<engine::Transform> mh_transPoint;

    void Init(bool _status);
    void SetStatus(engine::Color _color, float _posX);
    // Animates the switch towards `_status`, then runs `_onClick`; ignored while a press is pending.
    void Click(DL_OnClick _onClick, bool _status);
    bool _status() const { return m_status; }

protected:
    engine::Routine IEClick() override;

private:
    using Button::Click;

    float m_posXFinish = 0.0f;
    bool m_status = false;
};

}  // namespace tavik::setting
