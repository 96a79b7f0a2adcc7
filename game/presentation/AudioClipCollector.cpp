/*
 * Resolves sound identifiers to audio clips. GetPath builds a resource path from the kind and
 * identifier, LoadClip finds and loads the file, and CreateStruct bundles an effect clip with its
 * identifier and path. Effect requests search list_AudioClipStruct before loading, while music
 * goes straight to LoadClip. Two flags decide how the list fills: in bulk on Awake, or one entry
 * at a time as effects are requested.
 */
#include "game/presentation/AudioClipCollector.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/presentation/MusicDefine.h"
#include "game/presentation/SoundDefines.h"
#include "game/presentation/VoiceDefines.h"

namespace game {

AudioClipCollector::~AudioClipCollector() {
    // A later Awake may have registered another catalogue, which the end of this one must not
    // unregister.
    if (instance == this) instance = nullptr;
}

void AudioClipCollector::Awake() {
    instance = this;
    if (isLoadSoundFromAwake) LoadAll();
}

std::shared_ptr<engine::AudioClip> AudioClipCollector::GetAudioClip(AUDIO_TYPE audioType, SOUND_TYPE soundType,
                                                                    MUSIC_TYPE musicType) {
    switch (audioType) {
        case AUDIO_TYPE::sound: return GetAudioClip(soundType);
        case AUDIO_TYPE::music: return GetAudioClip(musicType);
        // Voices get no clip by this route, although GetPath can build a path for them.
        case AUDIO_TYPE::voice:
        case AUDIO_TYPE::none: break;
    }
    return nullptr;
}

std::shared_ptr<engine::AudioClip> AudioClipCollector::GetAudioClip(SOUND_TYPE soundType) {
    if (AudioClipCollector_Struct* cached = FindStruct(soundType)) return cached->audioClip;
    std::optional<AudioClipCollector_Struct> loaded = CreateStruct(soundType);
    if (!loaded) return nullptr;
    // Taken out before the entry is moved into the list, because the move leaves the entry's own
    // pointer empty.
    std::shared_ptr<engine::AudioClip> clip = loaded->audioClip;
    // With the flag off, an effect that is not in the list is loaded again on every request.
    if (isCollectLoadingSound) list_AudioClipStruct.push_back(std::move(*loaded));
    return clip;
}

std::shared_ptr<engine::AudioClip> AudioClipCollector::GetAudioClip(MUSIC_TYPE musicType) {
    return LoadClip(AUDIO_TYPE::music, SOUND_TYPE::NONE, musicType, VOICE_TYPE::NONE);
}

std::string AudioClipCollector::GetPath(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                        VOICE_TYPE voiceType) {
    std::string folder, name;
    switch (audioType) {
        case AUDIO_TYPE::sound:
            folder = "Effects";
            name = SoundDefines::GetSoundStrByType(soundType);
            break;
        case AUDIO_TYPE::music:
            folder = "Music";
            name = MusicDefine::GetMusicStrByType(musicType);
            break;
        case AUDIO_TYPE::voice:
            folder = "Voice";
            name = VoiceDefines::GetVoiceStrByType(voiceType);
            break;
        case AUDIO_TYPE::none: break;
    }
    return "Sounds/" + folder + "/" + name;
}

std::shared_ptr<engine::AudioClip> AudioClipCollector::LoadClip(AUDIO_TYPE audioType, SOUND_TYPE soundType,
                                                                MUSIC_TYPE musicType, VOICE_TYPE voiceType) {
    const std::string path = GetPath(audioType, soundType, musicType, voiceType);
    // GetPath puts a slash before the name, so the path is never empty here and a final slash
    // means an empty name.
    if (path.back() == '/') return nullptr;  // an identifier without a resource: nothing to load
    const std::string file = engine::Resources::FindFile(path, engine::AudioClip::FileExtensions());
    if (file.empty()) {
        engine::Log::Warning("sound {} not found; it stays silent", path);
        return nullptr;
    }
    return engine::AudioClip::LoadFromFile(file);  // warns itself when the file is unreadable
}

// The pointer refers into the vector, so it must not be kept across an insertion, which may move
// the entries.
AudioClipCollector_Struct* AudioClipCollector::FindStruct(SOUND_TYPE soundType) {
    for (AudioClipCollector_Struct& entry : list_AudioClipStruct)
        if (entry.soundType == soundType) return &entry;
    return nullptr;
}

std::optional<AudioClipCollector_Struct> AudioClipCollector::CreateStruct(SOUND_TYPE soundType) {
    std::shared_ptr<engine::AudioClip> clip = LoadClip(AUDIO_TYPE::sound, soundType, MUSIC_TYPE::NONE, VOICE_TYPE::NONE);
    // A failed load leaves no entry behind, so the next request for the same effect tries again.
    if (!clip) return std::nullopt;
    return AudioClipCollector_Struct{soundType, GetPath(AUDIO_TYPE::sound, soundType, MUSIC_TYPE::NONE, VOICE_TYPE::NONE),
                                     std::move(clip)};
}

void AudioClipCollector::LoadAll() {
    // Covers the numeric range between these two enumerators, both included; an effect with a
    // value outside it is loaded only on request. Existing entries are not looked up, so a second
    // call would store duplicates.
    for (int value = static_cast<int>(SOUND_TYPE::autodrying); value <= static_cast<int>(SOUND_TYPE::car_show_complete); ++value)
        if (std::optional<AudioClipCollector_Struct> entry = CreateStruct(static_cast<SOUND_TYPE>(value)))
            list_AudioClipStruct.push_back(std::move(*entry));
}

}  // namespace game
