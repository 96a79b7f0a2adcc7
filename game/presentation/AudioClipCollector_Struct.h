#pragma once

#include "game/presentation/SOUND_TYPE.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace game {

// One effect clip kept by the sound catalogue.
struct AudioClipCollector_Struct {
    SOUND_TYPE soundType = SOUND_TYPE::NONE;
    std::string soundPath;
    std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace game
