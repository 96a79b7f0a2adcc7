#pragma once

namespace tavik::setting {

class ViewParentControl;

// Makes the parent gate overlay: the question, its four answers and the way back to the game.
class ViewParentControlBuilder {
public:
    static ViewParentControl* Build();
};

}  // namespace tavik::setting
