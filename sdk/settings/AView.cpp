/*
 * Fits a view's body to tall screens and turns pointer presses into OnClick calls. Each frame Step
 * asks TakesTouches, then looks for a Button under the pointer and passes it on. The fitting
 * relies on m_isPortabled, so ReadPortrait has to run before SetOrientation.
 */
#include "sdk/settings/AView.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "sdk/settings/Button.h"
#include "sdk/settings/TavikSetting.h"

namespace tavik::setting {
namespace {
constexpr float kTallBodyPart = 0.8f;  // of the view width, on tall screens
}

// A body width left at 0 never exceeds the limit, so such a view keeps its scale.
bool AView::BodyShrinks() const { return m_isPortabled && m_widthBodyF > kTallBodyPart * TavikSetting::_widthF(); }

void AView::SetOrientation() {
    if (!BodyShrinks()) return;
    // For a view 5 wide and a body 8 wide, the limit is 4 and the scale 0.5.
    const float s = kTallBodyPart * TavikSetting::_widthF() / m_widthBodyF;
    if (mh_transBodyF) mh_transBodyF->SetLocalScale({s, s, 1.0f});
    if (mh_transButExitParent) mh_transButExitParent->SetLocalScale({kTallExitScale, kTallExitScale, 1.0f});
}

void AView::Step() {
    if (!TakesTouches()) return;
    if (Button* button = PressedButton()) OnClick(button);
}

Button* AView::PressedButton() {
    if (!engine::Input::GetMouseButtonDown(0)) return nullptr;
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(PointerWorld().xy());
    // Stored even when null, so an earlier hit does not linger after a press on empty space.
    m_collider2D = hit;
    return hit != nullptr ? hit->gameObject()->GetComponent<Button>() : nullptr;
}

engine::Vector3 AView::PointerWorld() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return {};
    const engine::Vector2 p = engine::Input::mousePosition();
    return camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
}

// A square screen does not count as portrait.
void AView::ReadPortrait() { m_isPortabled = engine::Screen::width() < engine::Screen::height(); }

}  // namespace tavik::setting
