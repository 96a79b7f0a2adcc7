/*
 * Plays effects and music as PlaySoundClass components on one lazily created object, each with its
 * own audio source. A play call builds an instance through CreateSoundClass, adds it to
 * list_PlaySound and starts its fade. Stop, fade and volume calls first select matching instances
 * from that list, then act on the copy they got. On completion the source and the instance are
 * destroyed, and a worker is given the job of removing the list entry. The list is therefore
 * shared between threads and guarded by a recursive lock.
 */
#include "game/presentation/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/config/ConfigGames.h"
#include "game/config/ConfigMain.h"
#include "game/presentation/AudioClipCollector.h"
#include "game/presentation/MusicDefine.h"
#include "game/presentation/SoundDefines.h"
#include "game/presentation/ThreadListRemove.h"
#include "game/presentation/VoiceDefines.h"
#include "sdk/settings/TavikSetting.h"

namespace game {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The three sound enumerations share the values of NONE and ALL, which match any value in a query.
bool Matches(int asked, int own) {
    // The wildcard works on the asking side only: an instance whose own value is NONE is matched
    // by a wildcard query, not by one for a specific sound.
    return asked == static_cast<int>(SOUND_TYPE::NONE) || asked == static_cast<int>(SOUND_TYPE::ALL) || asked == own;
}

}  // namespace

AudioController* AudioController::Instance() {
    if (instance != nullptr) return instance;
    // Assigned before ReadSwitches, because the switch handlers installed there look at instance
    // directly.
    instance = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    ReadSwitches();
    return instance;
}

AudioController::~AudioController() {
    // Leaves the pointer alone if another controller has taken its place.
    if (instance == this) instance = nullptr;
}

void AudioController::ReadSwitches() {
    ConfigMain::OnConfigMain_PlayMusicChanged = &AudioController::OnMusicSwitch;
    ConfigMain::OnConfigMain_PlaySfxChanged = &AudioController::OnSfxSwitch;
    // Both stored values are read before either ConfigMain setter is called, because the handlers
    // installed above can write to the same settings.
    const bool music = tavik::setting::TavikSetting::GetMusic();
    const bool sfx = tavik::setting::TavikSetting::GetSound();
    ConfigMain::SetIsPlayMusic(music);
    ConfigMain::SetIsPlaySfx(sfx);
    // The menu's one switch shows sound as on while either of the panel's is on.
    ConfigGames::Init();
    ConfigGames::isSound = music || sfx;
}

void AudioController::OnMusicSwitch(bool on) {
    // The key is the one CreateSoundClass uses, so the switch reaches the same factor that a
    // playing track got when it was created. A switch flipped while no controller exists creates
    // none; only the stored setting changes.
    if (instance != nullptr) instance->SetMusicVolume(MUSIC_TYPE::ALL, "IsPlayMusic", on ? 1.0f : 0.0f);
    if (tavik::setting::TavikSetting::GetMusic() != on) tavik::setting::TavikSetting::SetMusic(on);
}

void AudioController::OnSfxSwitch(bool on) {
    // Works like the music switch, on the effects' own key and setting.
    if (instance != nullptr) instance->SetSoundVolume(SOUND_TYPE::ALL, "IsPlaySfx", on ? 1.0f : 0.0f);
    if (tavik::setting::TavikSetting::GetSound() != on) tavik::setting::TavikSetting::SetSound(on);
}

// Lets the music calls without a fade time work before a cameraFadeTime provider is set.
float AudioController::CameraFadeTime() { return cameraFadeTime ? cameraFadeTime() : kDefaultCameraFadeTime; }

// ---- playing sound effects

PlaySoundClass* AudioController::PlaySound(SOUND_TYPE soundType, float delay, bool isLoop, bool isSoundOnce, float fadeTime,
                                           FADE_TYPE fadeType, int instanceID, const std::string& tag,
                                           engine::Transform* targetTransform) {
    // Callers must expect null: it is returned for NONE and also while isAudioControllerLock keeps
    // new instances from being made.
    if (soundType == SOUND_TYPE::NONE) return nullptr;
    PlaySoundClass* psc = nullptr;
    // Reuse goes by sound type alone. If the sound already plays under ID 3, a once-request with
    // ID 7 gets that instance back, and its own delay, loop flag, ID, tag and transform are
    // ignored.
    if (isSoundOnce) {
        const PlaySoundList same = GetPlaySoundClass(soundType);
        if (!same.empty()) psc = same.front().get();
    }
    if (psc == nullptr) {
        psc = CreateSoundClass(AUDIO_TYPE::sound, soundType, VOICE_TYPE::NONE, MUSIC_TYPE::NONE, targetTransform, isLoop, delay,
                               tag, instanceID);
        if (psc == nullptr) return nullptr;
        // Listed before Play, so that a completion raised during Play posts its removal when the
        // entry already exists.
        Append(psc);
        psc->Play();
    }
    // A once-request that finds a sound fading out takes it back: the new fade replaces the stop.
    psc->VolumeFade(fadeType, fadeTime, false);
    return psc;
}

// Fixes the delay at 0 and the fade at fadeIn, which a reused instance receives as well. The
// shorter overloads fill in ID 0 and no transform.
PlaySoundClass* AudioController::PlaySoundOnce(SOUND_TYPE soundType, bool isLoop, float fadeTime, int instanceID,
                                               engine::Transform* targetTransform) {
    return PlaySound(soundType, 0.0f, isLoop, true, fadeTime, FADE_TYPE::fadeIn, instanceID, "", targetTransform);
}

PlaySoundClass* AudioController::PlaySoundOnce(SOUND_TYPE soundType, bool isLoop, float fadeTime, int instanceID) {
    return PlaySoundOnce(soundType, isLoop, fadeTime, instanceID, nullptr);
}

PlaySoundClass* AudioController::PlaySoundOnce(SOUND_TYPE soundType, bool isLoop, float fadeTime) {
    return PlaySoundOnce(soundType, isLoop, fadeTime, 0, nullptr);
}

PlaySoundClass* AudioController::PlaySoundOnce(SOUND_TYPE soundType) { return PlaySoundOnce(soundType, false, 0.0f, 0, nullptr); }

// The type of the third argument picks the overload: 2.0f is a delay, 2 is an instance ID. Loops
// are not once-requests, so every call adds another one, which plays until it is stopped.
PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, float delay) {
    return PlaySound(soundType, delay, true, false, fadeTime, FADE_TYPE::fadeIn, 0, "", nullptr);
}

PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, int instanceID,
                                               engine::Transform* targetTransform) {
    return PlaySound(soundType, 0.0f, true, false, fadeTime, FADE_TYPE::fadeIn, instanceID, "", targetTransform);
}

PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, int instanceID) {
    return PlaySoundLoop(soundType, fadeTime, instanceID, nullptr);
}

PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, engine::Transform* targetTransform) {
    return PlaySoundLoop(soundType, fadeTime, 0, targetTransform);
}

PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE soundType, float fadeTime) {
    return PlaySoundLoop(soundType, fadeTime, 0, nullptr);
}

// The tag is the handle by which StopByTag and FadeByTag can later reach this loop.
PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE soundType, float fadeTime, const std::string& tag) {
    return PlaySound(soundType, 0.0f, true, false, fadeTime, FADE_TYPE::fadeIn, 0, tag, nullptr);
}

// The plain forms make a new instance on each call, so an effect can overlap itself.
PlaySoundClass* AudioController::PlaySound(SOUND_TYPE soundType, float delay) {
    return PlaySound(soundType, delay, false, false, 0.0f, FADE_TYPE::none, 0, "", nullptr);
}

PlaySoundClass* AudioController::PlaySound(SOUND_TYPE soundType, engine::Transform* targetTransform) {
    return PlaySound(soundType, 0.0f, false, false, 0.0f, FADE_TYPE::none, 0, "", targetTransform);
}

PlaySoundClass* AudioController::PlaySound(SOUND_TYPE soundType) {
    return PlaySound(soundType, 0.0f, false, false, 0.0f, FADE_TYPE::none, 0, "", nullptr);
}

PlaySoundClass* AudioController::PlaySound(SOUND_TYPE soundType, const std::string& tag) {
    return PlaySound(soundType, 0.0f, false, false, 0.0f, FADE_TYPE::none, 0, tag, nullptr);
}

PlaySoundClass* AudioController::PlaySoundAfterTime(SOUND_TYPE soundType, float time) {
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Limits how often a sound repeats. With time 0.5 and an instance begun at 10.0, a call at
    // 10.3 returns null and one at 10.6 plays. A negative begin time blocks regardless of time.
    // Completed instances are not selected, so a short sound may repeat sooner.
    for (const auto& psc : GetPlaySoundClass(soundType)) {
        const float began = psc->TimePlayBegin();
        if (began < 0.0f || now - began < time) return nullptr;
    }
    return PlaySound(soundType);
}

// ---- music

void AudioController::PlayMusic(MUSIC_TYPE musicType, float fadeTime, bool isMusicOnce) {
    // Tracks already playing are left alone, so changing the music also takes a StopMusic call.
    if (musicType == MUSIC_TYPE::NONE) return;
    PlaySoundClass* psc = nullptr;
    // A once-request keeps a track that is already playing where it is and only fades it in,
    // instead of starting it over.
    if (isMusicOnce) {
        const PlaySoundList same = GetPlaySoundClass(musicType);
        if (!same.empty()) psc = same.front().get();
    }
    if (psc == nullptr) {
        psc = CreateSoundClass(AUDIO_TYPE::music, SOUND_TYPE::NONE, VOICE_TYPE::NONE, musicType, nullptr, true, 0.0f, "", 0);
        if (psc == nullptr) return;
        // Set before Play so that the track starts silent and not at full volume ahead of its
        // fade. A reused track skips this and fades from the factor it has.
        psc->SetVolumeKoeff("fade", 0.0f);
        psc->Play();
        Append(psc);
    }
    psc->UpdateVolume();
    psc->VolumeFade(FADE_TYPE::fadeIn, fadeTime, false);
}

void AudioController::PlayMusic(MUSIC_TYPE musicType) { PlayMusic(musicType, CameraFadeTime(), false); }

void AudioController::PlayMusic(MUSIC_TYPE musicType, float fadeTime) { PlayMusic(musicType, fadeTime, false); }

void AudioController::PlayMusicOnce(MUSIC_TYPE musicType) { PlayMusic(musicType, CameraFadeTime(), true); }

// ---- stopping and fading

void AudioController::Fade(const PlaySoundList& targets, FADE_TYPE fadeType, float time, bool isDestroy) {
    // Held for the whole pass: completions inside it start workers that wait until it is over.
    Lock guard(*_lock);
    // The targets are references copied out of the list earlier, and one may have lost its
    // instance since, hence the null test.
    for (const auto& psc : targets)
        if (PlaySoundClass* p = psc.get()) p->VolumeFade(fadeType, time, isDestroy);
}

void AudioController::StopSound(SOUND_TYPE soundType, float fadeTime, int instanceID) {
    // The stop calls pass true for isDestroy, so the instance goes away once its fade out is done.
    // A soundType of NONE or ALL reaches every effect with this ID.
    Fade(GetPlaySoundClass(soundType, instanceID), FADE_TYPE::fadeOut, fadeTime, true);
}

void AudioController::StopSound(SOUND_TYPE soundType, float fadeTime) {
    Fade(GetPlaySoundClass(soundType), FADE_TYPE::fadeOut, fadeTime, true);
}

void AudioController::StopByInstanceID(int instanceID, float time) {
    // Audio kind plays no part here. Music and effects started without an ID carry 0, so stopping
    // ID 0 stops those as well.
    Fade(GetPlaySoundClass(instanceID), FADE_TYPE::fadeOut, time, true);
}

void AudioController::StopByTag(float time, const std::string& tag) {
    // Compares the whole tag, across all audio kinds.
    Fade(Select([&](const PlaySoundClass& p) { return p.InstanceTag() == tag; }), FADE_TYPE::fadeOut, time, true);
}

// As a query, the kind none stands for every kind, so this takes in music as well as effects.
void AudioController::StopAll(float time) { Fade(GetPlaySoundClass(AUDIO_TYPE::none), FADE_TYPE::fadeOut, time, true); }

void AudioController::StopAll() { StopAll(0.0f); }

void AudioController::StopMusic(MUSIC_TYPE musicType, float fadeTime) {
    // NONE and ALL both stop every track.
    Fade(GetPlaySoundClass(musicType), FADE_TYPE::fadeOut, fadeTime, true);
}

void AudioController::StopMusic(MUSIC_TYPE musicType) { StopMusic(musicType, CameraFadeTime()); }

// With isDestroy false the instances stay listed after a fade out, so a later fadeIn can bring
// them back; until then IsSoundPlay still reports the effects among them.
void AudioController::FadeAll(FADE_TYPE fadeType, float time) { Fade(GetPlaySoundClass(AUDIO_TYPE::none), fadeType, time, false); }

void AudioController::FadeByType(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time) {
    Fade(GetPlaySoundClass(audioType), fadeType, time, false);
}

void AudioController::FadeByTag(FADE_TYPE fadeType, float time, const std::string& tag) {
    Fade(Select([&](const PlaySoundClass& p) { return p.InstanceTag() == tag; }), fadeType, time, false);
}

void AudioController::FadeMusic(FADE_TYPE fadeType, float time) { Fade(GetPlaySoundClass(MUSIC_TYPE::ALL), fadeType, time, false); }

// ---- volume

void AudioController::SetSoundVolume(SOUND_TYPE soundType, const std::string& volumeKey, float volumeVal, int instanceID) {
    SetSoundVolume(volumeKey, volumeVal, GetPlaySoundClass(soundType, instanceID));
}

void AudioController::SetSoundVolume(SOUND_TYPE soundType, const std::string& volumeKey, float volumeVal) {
    SetSoundVolume(volumeKey, volumeVal, GetPlaySoundClass(soundType));
}

void AudioController::SetMusicVolume(MUSIC_TYPE musicType, const std::string& volumeKey, float volumeVal) {
    SetSoundVolume(volumeKey, volumeVal, GetPlaySoundClass(musicType));
}

void AudioController::SetSoundVolume(const std::string& volumeKey, float volumeVal, const PlaySoundList& list_psc) {
    Lock guard(*_lock);
    for (const auto& psc : list_psc) {
        PlaySoundClass* p = psc.get();
        if (p == nullptr) continue;
        // The factor is stored first, so that UpdateVolume already works with the new value.
        p->SetVolumeKoeff(volumeKey, volumeVal);
        p->UpdateVolume();
    }
}

// ---- queries

AudioController::PlaySoundList AudioController::Select(const std::function<bool(const PlaySoundClass&)>& match) {
    // The predicate runs under the lock. The result is a copy, so callers can walk it after the
    // lock is released while the worker changes the list itself.
    Lock guard(*_lock);
    PlaySoundList found;
    for (const auto& entry : *list_PlaySound) {
        const PlaySoundClass* psc = entry.get();
        // A completed instance waits for its worker and its destruction; no pass uses it any more.
        if (psc != nullptr && !psc->IsDestroyRequested() && match(*psc)) found.push_back(entry);
    }
    return found;
}

AudioController::PlaySoundList AudioController::GetPlaySoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType,
                                                                  VOICE_TYPE voiceType, MUSIC_TYPE musicType) {
    return Select([&](const PlaySoundClass& p) {
        // All four tests must pass. A music query passes NONE for sound and voice, which match
        // anything, so only the kind and the track decide.
        return (audioType == AUDIO_TYPE::none || audioType == p.selfAudioType) &&
               Matches(static_cast<int>(soundType), static_cast<int>(p.selfSoundType)) &&
               Matches(static_cast<int>(voiceType), static_cast<int>(p.selfVoiceType)) &&
               Matches(static_cast<int>(musicType), static_cast<int>(p.selfMusicType));
    });
}

AudioController::PlaySoundList AudioController::GetPlaySoundClass(AUDIO_TYPE audioType) {
    return GetPlaySoundClass(audioType, SOUND_TYPE::NONE, VOICE_TYPE::NONE, MUSIC_TYPE::NONE);
}

AudioController::PlaySoundList AudioController::GetPlaySoundClass(MUSIC_TYPE musicType) {
    return GetPlaySoundClass(AUDIO_TYPE::music, SOUND_TYPE::NONE, VOICE_TYPE::NONE, musicType);
}

AudioController::PlaySoundList AudioController::GetPlaySoundClass(SOUND_TYPE soundType) {
    return GetPlaySoundClass(AUDIO_TYPE::sound, soundType, VOICE_TYPE::NONE, MUSIC_TYPE::NONE);
}

AudioController::PlaySoundList AudioController::GetPlaySoundClass(SOUND_TYPE soundType, int instanceID) {
    PlaySoundList found = GetPlaySoundClass(soundType);
    // The lock is free again after the first query, so a reference may have emptied in between;
    // such entries are dropped along with those of other IDs.
    std::erase_if(found, [&](const engine::Ref<PlaySoundClass>& p) { return p.get() == nullptr || p->InstanceID() != instanceID; });
    return found;
}

AudioController::PlaySoundList AudioController::GetPlaySoundClass(int instanceID) {
    return Select([&](const PlaySoundClass& p) { return p.InstanceID() == instanceID; });
}

// True means listed and not yet completed, which includes a sound faded to silence.
bool AudioController::IsSoundPlay(SOUND_TYPE soundType, int instanceID) { return !GetPlaySoundClass(soundType, instanceID).empty(); }

bool AudioController::IsSoundPlay(SOUND_TYPE soundType) { return !GetPlaySoundClass(soundType).empty(); }

// ---- instances

PlaySoundClass* AudioController::CreateSoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType,
                                                  MUSIC_TYPE musicType, engine::Transform* targetTransform, bool isLoop,
                                                  float delay, const std::string& tag, int instanceID) {
    // Blocks new instances only; those already playing go on.
    if (isAudioControllerLock) return nullptr;
    PlaySoundClass* psc = gameObject()->AddComponent<PlaySoundClass>();
    auto setSwitch = [&](const char* key, bool on, float baseVolume) {
        // A switched-off kind still gets its instance, with factor 0, so turning the switch on
        // later can make a running sound audible.
        psc->SetVolumeKoeff(key, on ? 1.0f : 0.0f);
        // A base volume of 1 is treated as neutral and gets no entry of its own.
        if (baseVolume != 1.0f) psc->SetVolumeKoeff("default", baseVolume);
    };
    switch (audioType) {
        case AUDIO_TYPE::voice: setSwitch("IsPlayVoice", ConfigMain::isPlayVoice, VoiceDefines::GetVolume(voiceType)); break;
        case AUDIO_TYPE::music: setSwitch("IsPlayMusic", ConfigMain::IsPlayMusic(), MusicDefine::GetVolume(musicType)); break;
        case AUDIO_TYPE::sound: setSwitch("IsPlaySfx", ConfigMain::isPlaySfx, SoundDefines::GetVolume(soundType)); break;
        case AUDIO_TYPE::none: break;
    }
    engine::AudioSource* source = GetAudioSource();
    std::shared_ptr<engine::AudioClip> clip;
    // A missing catalogue or clip does not cancel the instance: it is set up with a null clip, and
    // the caller still gets a pointer.
    if (AudioClipCollector::instance != nullptr)
        clip = AudioClipCollector::instance->GetAudioClip(audioType, soundType, musicType);
    else
        engine::Log::Error("no sound catalogue in this scene; sound {} stays silent", static_cast<int>(soundType));
    psc->SetAudioPath(std::move(clip), source, isLoop);
    psc->SetPlayDelay(delay, true);
    psc->SetInstanceID(instanceID);
    psc->SetInstanceTag(tag);
    // These four fields are what the queries compare, so they have to be set before the instance
    // is added to the list.
    psc->selfAudioType = audioType;
    psc->selfVoiceType = voiceType;
    psc->selfSoundType = soundType;
    psc->selfMusicType = musicType;
    psc->SetTargetTransform(targetTransform);
    psc->SetParent(this);
    return psc;
}

engine::AudioSource* AudioController::GetAudioSource() { return gameObject()->AddComponent<engine::AudioSource>(); }

// The source is destroyed, not kept for reuse; GetAudioSource adds a new one for each instance.
void AudioController::AddAudioSource(engine::AudioSource* audio) { engine::Object::Destroy(audio); }

void AudioController::Append(PlaySoundClass* psc) {
    // The worker may be removing an entry at the same moment.
    Lock guard(*_lock);
    list_PlaySound->emplace_back(psc);
}

void AudioController::OnPlaySoundClass_PlayStart(PlaySoundClass* /*psc*/) {}

void AudioController::OnPlaySoundClass_PlayComplete(PlaySoundClass* psc) {
    if (psc->IsDestroyRequested()) return;  // a stop that ends in the same frame as the clip
    if (engine::AudioSource* audio = psc->AudioSource()) AddAudioSource(audio);
    // The entry is not erased here. The job gets the lock and the list, and until it has run
    // Select passes over the entry because its destruction is requested.
    removeWorker->Post(ThreadListRemove(_lock, list_PlaySound, psc));
    // Comes last, since the steps above still use psc; from here on IsDestroyRequested turns a
    // second completion away.
    engine::Object::Destroy(psc);
}

void AudioController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // The query inside takes the same lock again, which works because the mutex is recursive.
    // Losing focus does nothing here; regaining it lifts the pause of every live instance,
    // whatever set it.
    Lock guard(*_lock);
    for (const auto& psc : GetPlaySoundClass(AUDIO_TYPE::none)) psc->SetPause(false);
}

}  // namespace game
