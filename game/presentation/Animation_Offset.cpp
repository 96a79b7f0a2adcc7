/*
 * Sets an animator's offset parameter once, on Awake, to a random value between 0 and 0.5; without
 * an animator it only logs a warning.
 */
#include "game/presentation/Animation_Offset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void Animation_Offset::Awake() {
    if (!buttonAnimator) {
        engine::Log::Warning("Animation_Offset on '{}': no animator to offset", gameObject()->name());
        return;
    }
    buttonAnimator->SetFloat(engine::Animator::kOffsetParameter, engine::Random::Range(0.0f, 0.5f));
}

}  // namespace game
