#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "sdk/settings/Button.h"
#include "sdk/settings/dbLanguageData.h"

namespace tavik::setting {

// One language of the language list: its flag and name on a plate that is dark when selected.
class ButtonLanguage : public Button {
public:
    static constexpr engine::Color kSelected = engine::Color::FromBytes(51, 74, 132);
    static constexpr engine::Color kNotSelected = engine::Color::FromBytes(92, 157, 237);

    engine::Ref<engine::GameObject> mh_sprBG;  // the plate (a sliced panel)
    engine::Ref<engine::SpriteRenderer> mh_sprFlag;
    engine::Ref<engine::TextRenderer> m_textName;
    float m_flagWidth = 0.2f;
    float m_nameLeft = 0.0f;  // the name's left edge: it is left-aligned there

    // Places the button in its list and shows the language.
    void Init(float _x, float _y, const dbLanguageData& _dbLanguageData);
    void SetSelected(bool _isSelected);
    int _languageID() const { return m_languageID; }

private:
    int m_languageID = 0;
};

}  // namespace tavik::setting
