#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// Sits beside a particle system and passes on the engine's report that the system, once stopped, has
// played out. The particle system is added to the object before this component.
class ParticleSystemDestroy : public engine::Component {
public:
    std::function<void(ParticleSystemDestroy*)> OnParticleSystemDestroy;

    void OnParticleSystemStopped();

    void Awake() override;
};

}  // namespace game
