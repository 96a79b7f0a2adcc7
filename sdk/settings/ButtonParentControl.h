#pragma once

#include "engine/render/TextRenderer.h"
#include "sdk/settings/Button.h"

namespace tavik::setting {

// One answer of the parent gate: a number shown on the button.
class ButtonParentControl : public Button {
public:
    engine::Ref<engine::TextRenderer> m_text;

    int _answer() const { return m_answer; }
    // Shows the number and keeps it.
    void Set_answer(int value);

private:
    int m_answer = 0;
};

}  // namespace tavik::setting
