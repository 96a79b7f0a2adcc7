#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Behaviour.h"
#include "game/presentation/AUDIO_TYPE.h"
#include "game/presentation/FADE_TYPE.h"
#include "game/presentation/MUSIC_TYPE.h"
#include "game/presentation/SOUND_TYPE.h"
#include "game/presentation/VOICE_TYPE.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudioController;

// One playing sound: a clip on its own source, with a delay, a loop flag, named volume factors and a
// volume fade. It never removes itself; it tells its controller when it has finished.
class PlaySoundClass : public engine::Behaviour {
public:
    int instanceID = 0;
    std::string instanceTag;
    AUDIO_TYPE selfAudioType = AUDIO_TYPE::none;
    VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
    SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
    MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;
    // The volume is the product of these; "fade" belongs to the fades, the rest to the controller's callers.
    std::map<std::string, float> dictVolumeKoeff;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> targetTransform;
    float playDelay = 0.0f;
    // Set: the delay runs on game time; clear: on real time.
    bool playDelayTimeScaleIgnore = false;
    bool isLoop = false;
    float timePlayBegin = -1.0f;  // real seconds since start; -1 until the sound starts
    engine::Ref<AudioController> m_parent;

    int InstanceID() const { return instanceID; }
    void SetInstanceID(int value) { instanceID = value; }
    const std::string& InstanceTag() const { return instanceTag; }
    void SetInstanceTag(std::string value) { instanceTag = std::move(value); }
    engine::AudioSource* AudioSource() const { return audioSource.get(); }
    engine::Transform* TargetTransform() const { return targetTransform.get(); }
    void SetTargetTransform(engine::Transform* value) { targetTransform = value; }
    float TimePlayBegin() const { return timePlayBegin; }

    // The clip may be none: the source then stays silent and the instance completes when it starts.
    bool SetAudioPath(std::shared_ptr<engine::AudioClip> _clip, engine::AudioSource* _audioSource, bool _isLoop);
    void SetPlayDelay(float _delay, bool _isTimeScaleIgnore);
    void SetParent(AudioController* _parent);

    float GetVolume() const;
    void UpdateVolume();
    // -1 when the key is absent.
    float GetVolumeKoeff(const std::string& key) const;
    // Does not apply the volume: call UpdateVolume (a fade does).
    void SetVolumeKoeff(const std::string& key, float val) { dictVolumeKoeff[key] = val; }
    void RemoveVolumeKoeff(const std::string& key) { dictVolumeKoeff.erase(key); }

    void Play();
    // At most one fade runs: a new one replaces the old one, and with it the old one's destruction.
    void VolumeFade(FADE_TYPE fadeType, float time, bool isDestroy);
    // Un-pausing resumes a paused source only: a playing sound is not restarted, a delayed one not started early.
    void SetPause(bool flag);
    void OnPlayComplete();

private:
    engine::Routine OnPlayWithDelay();
    engine::Routine OnVolumeFadeUpdate(float from, float to, float time, bool isDestroy);
    bool IsSourcePlaying() const;
};

}  // namespace game
