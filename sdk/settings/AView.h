#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Behaviour.h"
#include "sdk/settings/IView.h"

namespace tavik::setting {

// The shared part of every view: the body that shrinks on tall screens, and the touch handling that
// gives a press on a settings button to the view.
class AView : public engine::Behaviour, public virtual IView {
public:
    static constexpr float kTallExitScale = 0.64f;

    engine::Ref<engine::Transform> mh_transBodyF;  // the body to scale
    float m_widthBodyF = 0.0f;                      // the body's width in world units
    engine::Ref<engine::Transform> mh_transButExitParent;  // the exit button's parent, smaller on tall screens

    bool _isPortabled() const override { return m_isPortabled; }
    void Init() override {}
    // On a screen taller than wide, a body wider than 0.8 of the view is shrunk to that width, and the
    // exit button with it.
    void SetOrientation() override;
    void Show() override {}
    void Hide() override {}
    void OnClick(Button* /*_button*/) override {}

    void Update() override { Step(); }

protected:
    // The per-frame step: a pointer that went down this frame on a settings button presses it.
    virtual void Step();
    // Whether this view handles touches now.
    virtual bool TakesTouches() const { return true; }
    // The settings button under a pointer that went down this frame, if any; keeps the collider hit.
    Button* PressedButton();
    // The pointer in world units (main camera).
    static engine::Vector3 PointerWorld();
    // Reads the screen's shape into m_isPortabled.
    void ReadPortrait();
    // Whether the tall-screen rule shrinks the body now.
    bool BodyShrinks() const;

    bool m_isPortabled = false;
    engine::Ref<engine::Collider2D> m_collider2D;
};

}  // namespace tavik::setting
