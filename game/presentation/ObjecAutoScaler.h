#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/ObjectPosition.h"

namespace game {

// Shrinks its object, and the show offset of its placement, on screens narrower than 9:16: linearly down
// to three quarters at 9:20. Acts once, when it is made, before the owner places anything.
class ObjecAutoScaler : public engine::Component {
public:
    engine::Ref<ObjectPosition> script_ObjectPosition;

    // The scale for a camera view of `aspect` (width over height).
    static float GetScale(float aspect);

    void Awake() override;
};

}  // namespace game
