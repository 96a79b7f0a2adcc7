/*
 * Shows one of two packaged documents and scrolls it while the pointer is held. SetType picks the
 * document and places the link line under it, and Show then sets the link's text and touch area
 * and slides the panel up, so SetType has to come first. After that Step hands a pressed button to
 * Press, or carries on a drag through Drag. AfterSlideDown puts the scroll position and the drag
 * flags back for the next opening.
 */
#include "sdk/settings/ViewPolicyAndTerms.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "sdk/ads/entry/TavikSupport.h"
#include "sdk/settings/Button.h"
#include "sdk/settings/TavikSetting.h"

#include <algorithm>
#include <cmath>

namespace tavik::setting {
namespace {
const std::string kPrivacyLink = "Privacy policy to link";
const std::string kTermsLink = "Terms of use to link";
const std::string kPrivacyTitle = "Privacy policy";
const std::string kTermsTitle = "Terms of use";
}  // namespace

ViewPolicyAndTerms::~ViewPolicyAndTerms() {
    if (mc_this == this) mc_this = nullptr;
}

void ViewPolicyAndTerms::Init() {
    mc_this = this;
    PrepareOverlay();
    Hide();
}

void ViewPolicyAndTerms::SetOrientation() {
    if (m_isPortabled && mh_transButExitParent) mh_transButExitParent->SetLocalScale({kTallExitScale, kTallExitScale, 1.0f});
    if (!mh_textScroll) return;
    const float w = TavikSetting::_widthF();
    mh_textScroll->SetWidth(kTextWidthPart * w);
    engine::Vector3 p = mh_textScroll->transform()->localPosition();
    // At a view width of 2 the text is 1.6 wide and moves about 0.106 to the left.
    p.x = w * kTextShift;
    mh_textScroll->transform()->SetLocalPosition(p);
}

void ViewPolicyAndTerms::SetType(EButtonType _eButtonType) {
    me_buttonType = _eButtonType;
    // Only Privacy is tested for; any other type gets the terms title, and likewise the terms link
    // and address.
    if (mh_textTitle) mh_textTitle->SetText(me_buttonType == EButtonType::Privacy ? kPrivacyTitle : kTermsTitle);
    const std::optional<std::string> text = engine::Resources::LoadText("db/" + EButtonTypeName(me_buttonType));
    if (!mh_textScroll) return;
    mh_textScroll->SetText(text.value_or(""));  // a missing document leaves the page empty; the loader said so
    SetHeightTextScroll(mh_textScroll->preferredHeight());
}

void ViewPolicyAndTerms::SetHeightTextScroll(float _height) {
    if (!mh_transScrollLink) return;
    engine::Vector3 p = mh_transScrollLink->localPosition();
    // The text grows downwards, so y is negative: a height of 3.0 puts the link line at -3.21.
    p.y = -kLinkGap - _height;
    mh_transScrollLink->SetLocalPosition(p);
}

void ViewPolicyAndTerms::Show() {
    if (mh_textScrollLink) {
        mh_textScrollLink->SetText(me_buttonType == EButtonType::Privacy ? kPrivacyLink : kTermsLink);
        if (mh_colScrollLink) {
            // The two link texts differ in length, so the touch area is measured anew at each
            // opening. It is 1.6 lines high to be easier to hit: 0.12 for a line of 0.075.
            const float width = engine::TextRenderer::Width(mh_textScrollLink->text(), mh_textScrollLink->lineHeight());
            mh_colScrollLink->SetSize({width, mh_textScrollLink->lineHeight() * 1.6f});
        }
    }
    ShowAndSlideUp();
}

std::string ViewPolicyAndTerms::LinkAddress() const {
    return ads::sdk::TavikSupport::_urlYourSite() + (me_buttonType == EButtonType::Privacy ? "/policy" : "/terms");
}

void ViewPolicyAndTerms::OpenLink() const {
    // Without a site address LinkAddress would return a bare path, which can't be opened.
    if (ads::sdk::TavikSupport::_urlYourSite().empty()) {
        engine::Log::Warning("The maker's site address is not set; the full document is not opened");
        return;
    }
    engine::Application::OpenURL(LinkAddress());
}

void ViewPolicyAndTerms::Step() {
    // A press ends this step, so a drag that starts here first moves the text in the next one.
    if (Button* button = PressedButton()) {
        Press(button);
        return;
    }
    if (m_isMoving) Drag();
}

void ViewPolicyAndTerms::Press(Button* button) {
    switch (button->_eButtonType()) {
        case EButtonType::ToLinkPolicyAndTerms: {
            const engine::Ref<ViewPolicyAndTerms> self(this);
            button->Click([self] {
                if (self) self->OpenLink();
            });
            break;
        }
        case EButtonType::ScrollMoving:
            // The start point stays fixed for the whole drag; Drag takes its speed from the
            // distance to it.
            _pointDownY = PointerWorld().y;
            m_isMoving = true;
            break;
        case EButtonType::Exit:
            if (!IsSliding()) IESccrollDown(false);
            break;
        default:
            break;
    }
}

// The text moves at a speed set by how far the pointer is from where the drag began, not by the
// pointer's own movement, and only between the top of the text and the link line near the bottom.
void ViewPolicyAndTerms::Drag() {
    if (!engine::Input::GetMouseButton(0)) {
        m_isMoving = false;
        _isScrollMoving = false;
        return;
    }
    const float y = PointerWorld().y;
    // Once past the threshold the drag stays on until release, even if the pointer comes back to
    // its start.
    if (!_isScrollMoving && std::fabs(y - _pointDownY) > kScrollStart) _isScrollMoving = true;
    if (!_isScrollMoving || !mh_transBody || !mh_transScrollLink) return;
    _deltaY = y - _pointDownY;
    // With the pointer 0.3 above the start and a frame of 1/60 second, the move is 0.3 * 1.34 /
    // 60, about 0.0067.
    float move = _deltaY * engine::Time::deltaTime() * kScrollSpeed;
    // Going up, the move is cut to what the link line has left: at -0.60 that is 0.05. A link
    // already above the limit gives 0, so a short text doesn't move up. Going down, the body stops
    // at kShownY in the same way. The inner max and min keep a limit already passed from pushing
    // the text the other way.
    if (_deltaY > 0.0f) move = std::min(move, std::max(kLinkLowest - mh_transScrollLink->position().y, 0.0f));
    else move = std::max(move, std::min(kShownY - mh_transBody->position().y, 0.0f));
    engine::Vector3 p = mh_transBody->localPosition();
    p.y += move;
    mh_transBody->SetLocalPosition(p);
}

void ViewPolicyAndTerms::AfterSlideDown() {
    if (mh_transBody) {
        engine::Vector3 p = mh_transBody->localPosition();
        p.y = 0.0f;  // the next opening shows the text from its top
        mh_transBody->SetLocalPosition(p);
    }
    // Closing can cut a drag short; a flag left on would carry that drag into the next opening.
    m_isMoving = false;
    _isScrollMoving = false;
    Hide();
}

}  // namespace tavik::setting
