#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/presentation/ParticleSystemDestroy.h"

#include <vector>

namespace game {

// A particle effect that removes itself: placed in the current level, it destroys its object once every
// listed particle system has played out.
class ParticleSystemController : public engine::Component {
public:
    // The current level's object, or nullptr. The level controller is above this folder, so it installs
    // the lookup when a level starts.
    static inline engine::Transform* (*currentLevel)() = nullptr;

    engine::Ref<engine::Transform> _transform;
    std::vector<engine::Ref<ParticleSystemDestroy>> list_ParticleSystemDestroy;

    // Moves the effect into the current level at the world point `pos` and listens to its systems.
    void Init(engine::Vector3 pos);
    void OnParticleSystemDestroy(ParticleSystemDestroy* p);

    void Awake() override { _transform = transform(); }
};

}  // namespace game
