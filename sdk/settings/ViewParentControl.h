#pragma once

#include "engine/render/TextRenderer.h"
#include "sdk/settings/AViewOthers.h"
#include "sdk/settings/ButtonParentControl.h"

#include <cstddef>
#include <vector>

namespace tavik::setting {

// The parent gate: a product of two one-digit numbers with four numbered answers. Only the right answer
// lets the main view take touches; a wrong one brings a new question at once; Exit returns to the game.
class ViewParentControl : public AViewOthers {
public:
    static constexpr std::size_t kAnswers = 4;
    static constexpr int kFactorMin = 1;
    static constexpr int kFactorMax = 9;
    static constexpr int kOtherAnswersEnd = 100;  // the wrong answers are drawn from 0 to 99

    std::vector<engine::Ref<ButtonParentControl>> ml_butAnswer;
    engine::Ref<engine::TextRenderer> m_textChar_A;
    engine::Ref<engine::TextRenderer> m_textChar_B;
    engine::Ref<engine::TextRenderer> m_textResult;

    static ViewParentControl* _get() { return mc_this; }
    ~ViewParentControl() override;

    void Init() override;
    void Show() override;
    void OnClick(Button* _button) override;
    // A new question.
    void RND();
    int _result() const { return m_result; }

private:
    static inline ViewParentControl* mc_this = nullptr;

    void Answer(const ButtonParentControl& button);

    int m_result = 0;
};

}  // namespace tavik::setting
