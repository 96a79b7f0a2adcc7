#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Animator.h"

namespace game {

// Starts its object's animator at a random point of the clip, so that like objects do not move in step.
class Animation_Offset : public engine::Component {
public:
    engine::Ref<engine::Animator> buttonAnimator;

    void Awake() override;
};

}  // namespace game
