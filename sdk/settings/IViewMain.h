#pragma once

#include "sdk/settings/IView.h"

namespace tavik::setting {

// The main view, as its buttons and overlays reach it.
class IViewMain : public virtual IView {
public:
    // The press animation's scale at `_time` (0 to 1).
    virtual float GetClickTime(float _time) const = 0;
    // Whether the main view takes touches.
    virtual void SetActive(bool _isAcctive) = 0;
    // Fades out and returns to the game scene.
    virtual void ExitScena() = 0;
};

}  // namespace tavik::setting
