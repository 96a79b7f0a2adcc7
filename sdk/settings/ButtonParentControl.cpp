/*
 * Keeps an answer's number and writes it in decimal on the label.
 */
#include "sdk/settings/ButtonParentControl.h"

#include <string>

namespace tavik::setting {

void ButtonParentControl::Set_answer(int value) {
    m_answer = value;
    if (m_text) m_text->SetText(std::to_string(value));
}

}  // namespace tavik::setting
