/*
 * Turns the stop event of the particle system on the same object into a callback that carries this
 * component, so a listener can tell which system ended.
 */
#include "game/presentation/ParticleSystemDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

void ParticleSystemDestroy::Awake() {
    auto* particles = gameObject()->GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) {
        engine::Log::Warning("ParticleSystemDestroy on {} has no particle system to listen to", gameObject()->name());
        return;
    }
    // The checked reference makes a late event harmless once this component is gone.
    particles->OnParticleSystem_Stopped = [self = engine::Ref<ParticleSystemDestroy>(this)] {
        if (self) self->OnParticleSystemStopped();
    };
}

void ParticleSystemDestroy::OnParticleSystemStopped() {
    if (OnParticleSystemDestroy) OnParticleSystemDestroy(this);
}

}  // namespace game
