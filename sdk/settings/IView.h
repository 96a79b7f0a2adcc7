#pragma once

namespace tavik::setting {

class Button;

// A view of the settings panel: the main view or one of its overlays.
class IView {
public:
    virtual ~IView() = default;
    virtual void Init() = 0;
    virtual void SetOrientation() = 0;
    virtual bool _isPortabled() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnClick(Button* _button) = 0;
};

}  // namespace tavik::setting
