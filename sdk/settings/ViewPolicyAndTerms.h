#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextRenderer.h"
#include "sdk/settings/AViewOthers.h"
#include "sdk/settings/EButtonType.h"
#include "sdk/settings/RichText.h"

#include <string>

namespace tavik::setting {

// The privacy policy or the terms of use: a long packaged text that is dragged up and down, with a link
// below it to the full document on the maker's site.
class ViewPolicyAndTerms : public AViewOthers {
public:
    static constexpr float kScrollStart = 0.021f;   // a drag shorter than this is a tap
    static constexpr float kScrollSpeed = 1.34f;    // per unit of drag distance, per second
    static constexpr float kLinkLowest = -0.55f;    // dragging up stops once the link line is this high
    static constexpr float kLinkGap = 0.21f;        // between the text and the link line
    static constexpr float kTextWidthPart = 0.8f;   // of the view width
    static constexpr float kTextShift = -0.053050395f;  // of the view width: room for the exit on the right

    engine::Ref<RichText> mh_textScroll;
    engine::Ref<engine::Transform> mh_transScrollLink;
    engine::Ref<engine::TextRenderer> mh_textScrollLink;
    engine::Ref<engine::BoxCollider2D> mh_colScrollLink;
    engine::Ref<engine::TextRenderer> mh_textTitle;

    static ViewPolicyAndTerms* _get() { return mc_this; }
    ~ViewPolicyAndTerms() override;

    void Init() override;
    void SetOrientation() override;
    // Loads the document of that type ("db/Privacy" or "db/Terms"); called before Show.
    void SetType(EButtonType _eButtonType);
    void Show() override;
    // Puts the link line below a text of that height.
    void SetHeightTextScroll(float _height);
    EButtonType _eButtonType() const { return me_buttonType; }
    // The address the link line opens.
    std::string LinkAddress() const;
    bool IsScrolling() const { return _isScrollMoving; }

protected:
    void Step() override;
    void AfterSlideDown() override;

private:
    static inline ViewPolicyAndTerms* mc_this = nullptr;

    void Press(Button* button);
    void Drag();
    void OpenLink() const;

    bool _isScrollMoving = false;
    float _pointDownY = 0.0f;
    float _deltaY = 0.0f;
    bool m_isMoving = false;
    EButtonType me_buttonType = EButtonType::Privacy;
};

}  // namespace tavik::setting
