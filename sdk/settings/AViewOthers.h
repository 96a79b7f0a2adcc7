#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/settings/AView.h"

namespace tavik::setting {

// The base of the overlays (parent gate, language list, policy text): a dimming background that catches
// touches, and a panel that slides up over the main view and back down.
class AViewOthers : public AView {
public:
    static constexpr float kSlideUpSpeed = 2.33f;    // about 0.43 s
    static constexpr float kSlideDownSpeed = 3.4f;   // about 0.29 s
    static constexpr float kShownY = 1.0f;           // the panel's top sits at the top of the screen
    static constexpr float kHiddenY = -1.0f;         // ... or at the bottom, out of sight

    engine::Ref<engine::GameObject> mh_objFon;
    engine::Ref<engine::SpriteRenderer> mh_sprFon;
    engine::Ref<engine::Collider2D> mh_colFon;
    engine::Ref<engine::GameObject> mh_objButExit;
    engine::Ref<engine::Transform> mh_trans;  // the sliding panel
    engine::Ref<engine::Transform> mh_transBody;

    bool IsSliding() const { return m_isSliding; }

    // Slides the panel in; at its end the main view stops taking touches.
    void IESccrollUp();
    // Slides the panel out; at its end the main view takes touches again, or, with `_isExitScena`, the
    // panel leaves for the game. The overlays then hide themselves (AfterSlideDown).
    virtual void IESccrollDown(bool _isExitScena);

    void Hide() override;

protected:
    // What an overlay does once its panel is down.
    virtual void AfterSlideDown() { Hide(); }
    // Activates the overlay and slides it in unless a slide is running.
    void ShowAndSlideUp();
    // What every overlay's Init does first: read the screen's shape, lay out for it, hide the exit button
    // until the panel is up.
    void PrepareOverlay();

private:
    engine::Routine SlideUp();
    engine::Routine SlideDown(bool isExitScena);
    void SetFonAlpha(float alpha);
    void SetPanelY(float y);

    bool m_isSliding = false;
};

}  // namespace tavik::setting
