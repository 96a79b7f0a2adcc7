#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// The panel a scroll area moves, with markers at its top-right and bottom-left corners.
class UIScroll_Content : public engine::Component {
public:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> contentPointTR;
    engine::Ref<engine::Transform> contentPointBL;

    // For panels that fill themselves.
    virtual void Init_Virtual() {}
    void Init() { Init_Virtual(); }
};

}  // namespace game
