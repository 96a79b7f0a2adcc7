#pragma once

#include "engine/core/Component.h"
#include "game/presentation/SOUND_TYPE.h"

namespace game {

// The game's sound effects and music. Sound playback arrives with the audio engine; until then the
// controller exists so that the level flow can make its calls.
class AudioController : public engine::Component {
public:
    static AudioController* Instance();
    void StopSound(SOUND_TYPE soundType, float fadeTime);
    ~AudioController() override;

    static inline AudioController* instance = nullptr;
};

}  // namespace game
