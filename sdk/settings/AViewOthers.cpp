/*
 * Slides an overlay's panel in and out frame by frame while fading the background behind it.
 * SlideUp and SlideDown hold m_isSliding while they run, and ShowAndSlideUp reads it so as not to
 * start a second slide. The main view is switched off once the panel is fully up, and back on
 * after it is down unless the panel is being left.
 */
#include "sdk/settings/AViewOthers.h"

#include "engine/core/Time.h"
#include "sdk/settings/ViewMain.h"

namespace tavik::setting {

void AViewOthers::Hide() { gameObject()->SetActive(false); }

void AViewOthers::PrepareOverlay() {
    ReadPortrait();
    SetOrientation();
    if (mh_objButExit) mh_objButExit->SetActive(false);
}

void AViewOthers::ShowAndSlideUp() {
    gameObject()->SetActive(true);
    if (!m_isSliding) IESccrollUp();
}

void AViewOthers::IESccrollUp() { StartRoutine("IESccrollUp", SlideUp()); }

void AViewOthers::IESccrollDown(bool _isExitScena) { StartRoutine("IESccrollDown", SlideDown(_isExitScena)); }

engine::Routine AViewOthers::SlideUp() {
    m_isSliding = true;
    if (mh_objFon) mh_objFon->SetActive(true);
    if (mh_colFon) mh_colFon->SetEnabled(true);
    SetPanelY(kHiddenY);
    float s = 0.0f;
    SetFonAlpha(s);
    while (s < 1.0f) {
        co_await engine::WaitForFrames{1};
        s += engine::Time::deltaTime() * kSlideUpSpeed;
        // Leaving before the write keeps an overshoot off the screen; the exact end values are set
        // after the loop.
        if (s >= 1.0f) break;
        // Maps 0..1 onto kHiddenY..kShownY: 0.5 gives 0. The numbers are written out, so a change
        // to either constant needs a change here.
        SetPanelY(2.0f * s - 1.0f);
        SetFonAlpha(s);
    }
    SetPanelY(kShownY);
    SetFonAlpha(1.0f);
    if (mh_objButExit) mh_objButExit->SetActive(true);
    m_isSliding = false;
    if (IViewMain* main = ViewMain::_get()) main->SetActive(false);
}

engine::Routine AViewOthers::SlideDown(bool isExitScena) {
    m_isSliding = true;
    if (mh_objButExit) mh_objButExit->SetActive(false);
    // Starting from the panel's current height avoids a jump: with y0 = 1, s = 0.5 gives -1 + 0.5
    // * 2 = 0.
    const float y0 = mh_trans ? mh_trans->localPosition().y : kShownY;
    float s = 1.0f;
    while (s > 0.0f) {
        co_await engine::WaitForFrames{1};
        s -= engine::Time::deltaTime() * kSlideDownSpeed;
        if (s <= 0.0f) break;
        if (mh_trans) {
            engine::Vector3 p = mh_trans->localPosition();
            p.y = kHiddenY + s * (y0 - kHiddenY);
            mh_trans->SetLocalPosition(p);
        }
        SetFonAlpha(s);
    }
    SetPanelY(kHiddenY);
    if (mh_colFon) mh_colFon->SetEnabled(false);
    if (mh_objFon) mh_objFon->SetActive(false);
    // Cleared before AfterSlideDown, because ShowAndSlideUp skips the slide while the flag is set.
    m_isSliding = false;
    if (IViewMain* main = ViewMain::_get()) {
        main->SetActive(!isExitScena);
        if (isExitScena) main->ExitScena();
    }
    AfterSlideDown();
}

void AViewOthers::SetFonAlpha(float alpha) {
    if (!mh_sprFon) return;
    engine::Color c = mh_sprFon->color();
    c.a = alpha;
    mh_sprFon->SetColor(c);
}

void AViewOthers::SetPanelY(float y) {
    if (!mh_trans) return;
    engine::Vector3 p = mh_trans->position();
    p.y = y;
    mh_trans->SetPosition(p);
}

}  // namespace tavik::setting
