/*
 * Fills one entry of the language list with its flag, name and place, and recolours its plate to
 * show selection.
 */
#include "sdk/settings/ButtonLanguage.h"

#include "sdk/settings/SettingsPicture.h"
#include "sdk/settings/SlicedPanel.h"

namespace tavik::setting {
namespace {
constexpr float kListZ = -0.1f;  // in front of the list's card
}

void ButtonLanguage::Init(float _x, float _y, const dbLanguageData& _dbLanguageData) {
    transform()->SetLocalPosition({_x, _y, kListZ});
    if (mh_sprFlag) SettingsPicture::Show(mh_sprFlag.get(), _dbLanguageData._flagIcon(), m_flagWidth);
    m_languageID = _dbLanguageData._languageID();
    if (!m_textName) return;
    m_textName->SetText(_dbLanguageData._name());
    engine::Vector3 p = m_textName->transform()->localPosition();
    // The text is centred on its object, so half its width is added to hold the left edge still:
    // left 0.1 and width 0.4 put the centre at 0.3.
    p.x = m_nameLeft + engine::TextRenderer::Width(_dbLanguageData._name(), m_textName->lineHeight()) / 2.0f;
    m_textName->transform()->SetLocalPosition(p);
}

void ButtonLanguage::SetSelected(bool _isSelected) {
    if (mh_sprBG) SlicedPanel::SetColor(mh_sprBG.get(), _isSelected ? kSelected : kNotSelected);
}

}  // namespace tavik::setting
