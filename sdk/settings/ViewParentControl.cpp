/*
 * Asks a multiplication question and lets the player on only after the right answer. Show makes a
 * new question and slides the panel up; OnClick passes a pressed number to Answer, which either
 * asks again or fills in the result and slides the panel down. m_result ties these together: RND
 * sets it along with the texts and the buttons, and Answer compares against it.
 */
#include "sdk/settings/ViewParentControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sdk/settings/ViewPolicyAndTerms.h"

#include <algorithm>
#include <string>

namespace tavik::setting {
namespace {
const std::string kOpenSlot = "?";
}

ViewParentControl::~ViewParentControl() {
    // A newer view may have taken the pointer over in Init; then it must stay.
    if (mc_this == this) mc_this = nullptr;
}

void ViewParentControl::Init() {
    mc_this = this;
    if (ml_butAnswer.size() != kAnswers)
        engine::Log::Warning("The parent gate has {} answer buttons instead of {}", ml_butAnswer.size(), kAnswers);
    PrepareOverlay();
    Hide();
}

void ViewParentControl::Show() {
    if (ViewPolicyAndTerms* policy = ViewPolicyAndTerms::_get()) policy->Hide();
    RND();
    ShowAndSlideUp();
}

void ViewParentControl::RND() {
    // The upper end of Range is left out, hence the + 1: factors run from 1 to 9, products from 1
    // to 81.
    const int a = engine::Random::Range(kFactorMin, kFactorMax + 1);
    const int b = engine::Random::Range(kFactorMin, kFactorMax + 1);
    if (m_textChar_A) m_textChar_A->SetText(std::to_string(a));
    if (m_textChar_B) m_textChar_B->SetText(std::to_string(b));
    m_result = a * b;

    // The right answer goes in first and duplicates are refused, so exactly one number is right: 7
    // and 8 might give 56, 12, 90, 3.
    std::vector<int> candidates = {m_result};
    while (candidates.size() < kAnswers) {
        const int other = engine::Random::Range(0, kOtherAnswersEnd);
        if (std::find(candidates.begin(), candidates.end(), other) == candidates.end()) candidates.push_back(other);
    }
    // Each number is removed once dealt, so the right one lands on a random button and none
    // appears twice.
    for (const engine::Ref<ButtonParentControl>& button : ml_butAnswer) {
        if (!button || candidates.empty()) continue;
        const auto pick = candidates.begin() + engine::Random::Range(0, static_cast<int>(candidates.size()));
        button->Set_answer(*pick);
        candidates.erase(pick);
    }
    if (m_textResult) m_textResult->SetText(kOpenSlot);
}

void ViewParentControl::OnClick(Button* _button) {
    const engine::Ref<ViewParentControl> self(this);
    switch (_button->_eButtonType()) {
        case EButtonType::Exit:
            _button->Click([self] {
                // Sliding is tested when the callback runs, not at the press, so an exit can't
                // start a second slide.
                if (self && !self->IsSliding()) self->IESccrollDown(true);
            });
            break;
        case EButtonType::Answer:
            if (auto* answer = dynamic_cast<ButtonParentControl*>(_button)) {
                const engine::Ref<ButtonParentControl> pressed(answer);
                _button->Click([self, pressed] {
                    if (self && pressed) self->Answer(*pressed);
                });
            }
            break;
        default:
            break;
    }
}

void ViewParentControl::Answer(const ButtonParentControl& button) {
    if (button._answer() != m_result) {
        // The chosen number is never shown: the slot stays "?" and everything changes at once.
        RND();
        return;
    }
    if (m_textResult) m_textResult->SetText(std::to_string(button._answer()));
    if (!IsSliding()) IESccrollDown(false);
}

}  // namespace tavik::setting
