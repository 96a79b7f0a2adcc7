#include "game/presentation/ParticleSystemController.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

void ParticleSystemController::Init(engine::Vector3 pos) {
    if (engine::Transform* level = currentLevel != nullptr ? currentLevel() : nullptr) transform()->SetParent(level);
    transform()->SetPosition(pos);
    for (const auto& item : list_ParticleSystemDestroy) {
        if (!item) continue;
        item->OnParticleSystemDestroy = [self = engine::Ref<ParticleSystemController>(this)](ParticleSystemDestroy* p) {
            if (self) self->OnParticleSystemDestroy(p);
        };
    }
}

void ParticleSystemController::OnParticleSystemDestroy(ParticleSystemDestroy* p) {
    // A system destroyed on its own can never report; waiting for it would keep the effect for ever.
    std::erase_if(list_ParticleSystemDestroy, [p](const engine::Ref<ParticleSystemDestroy>& item) { return !item || item.get() == p; });
    if (list_ParticleSystemDestroy.empty()) engine::Object::Destroy(gameObject());
}

}  // namespace game
