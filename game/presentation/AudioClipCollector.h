#pragma once

#include "engine/core/Component.h"
#include "game/presentation/AUDIO_TYPE.h"
#include "game/presentation/AudioClipCollector_Struct.h"
#include "game/presentation/MUSIC_TYPE.h"
#include "game/presentation/SOUND_TYPE.h"
#include "game/presentation/VOICE_TYPE.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace game {

// The sound catalogue of a scene: turns a sound identifier into a clip from the packaged resources and
// can keep the effect clips it has loaded. Music is loaded afresh every time and never kept.
class AudioClipCollector : public engine::Component {
public:
    static inline AudioClipCollector* instance = nullptr;

    bool isLoadSoundFromAwake = false;
    bool isCollectLoadingSound = false;
    std::vector<AudioClipCollector_Struct> list_AudioClipStruct;

    ~AudioClipCollector() override;
    void Awake() override;

    std::shared_ptr<engine::AudioClip> GetAudioClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType);
    std::shared_ptr<engine::AudioClip> GetAudioClip(SOUND_TYPE soundType);
    std::shared_ptr<engine::AudioClip> GetAudioClip(MUSIC_TYPE musicType);

    // "Sounds/<folder>/<name>"; "Sounds//" for the audio type none.
    static std::string GetPath(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType, VOICE_TYPE voiceType);
    // None, with a warning when a named resource is missing or unreadable.
    static std::shared_ptr<engine::AudioClip> LoadClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                                       VOICE_TYPE voiceType);

    AudioClipCollector_Struct* FindStruct(SOUND_TYPE soundType);
    static std::optional<AudioClipCollector_Struct> CreateStruct(SOUND_TYPE soundType);
    void LoadAll();
};

}  // namespace game
