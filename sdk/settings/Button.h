#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Behaviour.h"
#include "sdk/settings/EButtonType.h"

#include <functional>

namespace tavik::setting {

using DL_OnClick = std::function<void()>;

// A button of the settings panel: a collider the views hit-test, its role, and the press animation after
// which its action runs. While an action is pending the button ignores further presses.
class Button : public engine::Behaviour {
public:
    static constexpr float kClickSpeed = 3.4f;  // a press takes about 0.29 s

    EButtonType me_buttonType = EButtonType::None;

    EButtonType _eButtonType() const { return me_buttonType; }
    bool IsClickPending() const { return static_cast<bool>(mDl_onCclick); }

    // Runs `_onClick` when the press animation ends; ignored while an earlier press is pending.
    virtual void Click(DL_OnClick _onClick);

    void Awake() override;
    // A press cut off by hiding its view is dropped, so the button answers again when the view returns.
    void OnDisable() override;

protected:
    virtual engine::Routine IEClick();
    // Clears the pending action, then runs it.
    void RunPending();

    engine::Ref<engine::Transform> mh_trans;
    DL_OnClick mDl_onCclick;
};

}  // namespace tavik::setting
