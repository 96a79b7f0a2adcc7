#include "game/presentation/AudioController.h"

#include "engine/core/GameObject.h"

namespace game {

AudioController* AudioController::Instance() {
    if (instance == nullptr) instance = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    return instance;
}

void AudioController::StopSound(SOUND_TYPE /*soundType*/, float /*fadeTime*/) {}

AudioController::~AudioController() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
