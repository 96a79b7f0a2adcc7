#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/AUDIO_TYPE.h"
#include "game/presentation/FADE_TYPE.h"
#include "game/presentation/ListRemoveWorker.h"
#include "game/presentation/MUSIC_TYPE.h"
#include "game/presentation/PlaySoundClass.h"
#include "game/presentation/SOUND_TYPE.h"
#include "game/presentation/VOICE_TYPE.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// The one place through which the game plays sound effects and music. Every sound is a PlaySoundClass
// on the controller's own scene object, tracked in list_PlaySound until it completes; completed ones
// are taken off the list by a short-lived worker thread under _lock, which every pass over the list
// also holds.
class AudioController : public engine::Component {
public:
    using PlaySoundList = ThreadListRemove::List;

    static inline AudioController* instance = nullptr;
    // Where music fades read the screen fade's time. The fade belongs to the shell above us, so the
    // game scene sets this; unset, the fade's usual time is used.
    static inline std::function<float()> cameraFadeTime;
    static constexpr float kDefaultCameraFadeTime = 0.8f;

    bool isAudioControllerLock = false;
    // Shared with the removal workers, which may outlive the controller when its scene unloads.
    std::shared_ptr<std::recursive_mutex> _lock = std::make_shared<std::recursive_mutex>();
    std::shared_ptr<PlaySoundList> list_PlaySound = std::make_shared<PlaySoundList>();
    std::shared_ptr<ListRemoveWorker> removeWorker = std::make_shared<ListRemoveWorker>();

    // Creates the controller on first use in a scene and reads the settings panel's switches then.
    static AudioController* Instance();
    ~AudioController() override;

    // The list itself: hold _lock while reading it.
    PlaySoundList& List_PlaySound() { return *list_PlaySound; }

    PlaySoundClass* PlaySound(SOUND_TYPE soundType, float delay, bool isLoop, bool isSoundOnce, float fadeTime,
                              FADE_TYPE fadeType, int instanceID, const std::string& tag, engine::Transform* targetTransform);
    PlaySoundClass* PlaySoundOnce(SOUND_TYPE soundType, bool isLoop, float fadeTime, int instanceID,
                                  engine::Transform* targetTransform);
    PlaySoundClass* PlaySoundOnce(SOUND_TYPE soundType, bool isLoop, float fadeTime, int instanceID);
    PlaySoundClass* PlaySoundOnce(SOUND_TYPE soundType, bool isLoop, float fadeTime);
    PlaySoundClass* PlaySoundOnce(SOUND_TYPE soundType);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, float delay);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, int instanceID, engine::Transform* targetTransform);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, int instanceID);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, engine::Transform* targetTransform);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE soundType, float fadeTime);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, const std::string& tag);
    PlaySoundClass* PlaySound(SOUND_TYPE soundType, float delay);
    PlaySoundClass* PlaySound(SOUND_TYPE soundType, engine::Transform* targetTransform);
    PlaySoundClass* PlaySound(SOUND_TYPE soundType);
    PlaySoundClass* PlaySound(SOUND_TYPE soundType, const std::string& tag);
    // Plays a plain one-shot unless a tracked instance of the sound started less than `time` real
    // seconds ago or has yet to start.
    PlaySoundClass* PlaySoundAfterTime(SOUND_TYPE soundType, float time);

    // Music always loops, starts silent and rises to full volume over the fade time.
    void PlayMusic(MUSIC_TYPE musicType, float fadeTime, bool isMusicOnce);
    void PlayMusic(MUSIC_TYPE musicType);
    void PlayMusic(MUSIC_TYPE musicType, float fadeTime);
    void PlayMusicOnce(MUSIC_TYPE musicType);

    // A stop is a fade-out that destroys the instance at its end; a fade keeps it.
    void StopSound(SOUND_TYPE soundType, float fadeTime, int instanceID);
    void StopSound(SOUND_TYPE soundType, float fadeTime);
    void StopByInstanceID(int instanceID, float time);
    void StopByTag(float time, const std::string& tag);
    void StopAll(float time);
    void StopAll();
    void StopMusic(MUSIC_TYPE musicType, float fadeTime);
    void StopMusic(MUSIC_TYPE musicType);
    void FadeAll(FADE_TYPE fadeType, float time);
    void FadeByType(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time);
    void FadeByTag(FADE_TYPE fadeType, float time, const std::string& tag);
    void FadeMusic(FADE_TYPE fadeType, float time);

    void SetSoundVolume(SOUND_TYPE soundType, const std::string& volumeKey, float volumeVal, int instanceID);
    void SetSoundVolume(SOUND_TYPE soundType, const std::string& volumeKey, float volumeVal);
    void SetMusicVolume(MUSIC_TYPE musicType, const std::string& volumeKey, float volumeVal);
    void SetSoundVolume(const std::string& volumeKey, float volumeVal, const PlaySoundList& list_psc);

    // New lists of the tracked instances, in list order. NONE and ALL match any value.
    PlaySoundList GetPlaySoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType, MUSIC_TYPE musicType);
    PlaySoundList GetPlaySoundClass(AUDIO_TYPE audioType);
    PlaySoundList GetPlaySoundClass(MUSIC_TYPE musicType);
    PlaySoundList GetPlaySoundClass(SOUND_TYPE soundType);
    PlaySoundList GetPlaySoundClass(SOUND_TYPE soundType, int instanceID);
    PlaySoundList GetPlaySoundClass(int instanceID);
    // An instance still waiting for its delay counts as playing.
    bool IsSoundPlay(SOUND_TYPE soundType, int instanceID);
    bool IsSoundPlay(SOUND_TYPE soundType);

    void OnPlaySoundClass_PlayStart(PlaySoundClass* psc);
    void OnPlaySoundClass_PlayComplete(PlaySoundClass* psc);

    void OnApplicationFocus(bool hasFocus) override;

private:
    PlaySoundClass* CreateSoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType, MUSIC_TYPE musicType,
                                     engine::Transform* targetTransform, bool isLoop, float delay, const std::string& tag,
                                     int instanceID);
    engine::AudioSource* GetAudioSource();
    // Sources are not pooled: handing one back destroys it.
    void AddAudioSource(engine::AudioSource* audio);
    void Append(PlaySoundClass* psc);
    // Every live tracked instance that `match` accepts.
    PlaySoundList Select(const std::function<bool(const PlaySoundClass&)>& match);
    void Fade(const PlaySoundList& targets, FADE_TYPE fadeType, float time, bool isDestroy);
    static float CameraFadeTime();
    // The switches reach the playing sounds through here, and are kept as the settings panel's, so
    // that the menu's switch and the panel's always agree.
    static void OnMusicSwitch(bool on);
    static void OnSfxSwitch(bool on);
    static void ReadSwitches();
};

}  // namespace game
