/*
 * Runs one sound from its delayed start to the report that it has ended. Play starts a routine
 * that waits, notifies the controller, starts the source and then polls it each frame until it
 * stops. VolumeFade runs a second routine that changes one entry of dictVolumeKoeff, whose product
 * is the source's volume. Either routine may end in OnPlayComplete. SetAudioPath and SetPlayDelay
 * belong before Play, since without a source the sound completes as soon as it starts.
 */
#include "game/presentation/PlaySoundClass.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/presentation/AudioController.h"

#include <algorithm>

namespace game {
namespace {
const std::string kFade = "fade";
const std::string kPlayRoutine = "OnPlayWithDelay";
const std::string kFadeRoutine = "OnVolumeFadeUpdate";
}  // namespace

bool PlaySoundClass::SetAudioPath(std::shared_ptr<engine::AudioClip> _clip, engine::AudioSource* _audioSource, bool _isLoop) {
    audioSource = _audioSource;
    isLoop = _isLoop;
    if (_audioSource != nullptr) {
        _audioSource->SetClip(std::move(_clip));
        _audioSource->SetPlayOnAwake(false);
        _audioSource->SetLoop(_isLoop);
    }
    return true;
}

void PlaySoundClass::SetPlayDelay(float _delay, bool _isTimeScaleIgnore) {
    playDelay = _delay;
    playDelayTimeScaleIgnore = _isTimeScaleIgnore;
}

void PlaySoundClass::SetParent(AudioController* _parent) { m_parent = _parent; }

float PlaySoundClass::GetVolume() const {
    // No factors give full volume, and a single factor of 0 silences the sound.
    float volume = 1.0f;
    for (const auto& [key, factor] : dictVolumeKoeff) volume *= factor;
    return volume;
}

void PlaySoundClass::UpdateVolume() {
    if (engine::AudioSource* source = audioSource.get()) source->SetVolume(GetVolume());
}

float PlaySoundClass::GetVolumeKoeff(const std::string& key) const {
    const auto found = dictVolumeKoeff.find(key);
    return found == dictVolumeKoeff.end() ? -1.0f : found->second;
}

void PlaySoundClass::Play() { StartRoutine(kPlayRoutine, OnPlayWithDelay()); }

bool PlaySoundClass::IsSourcePlaying() const {
    engine::AudioSource* source = audioSource.get();
    return source != nullptr && source->isPlaying();
}

engine::Routine PlaySoundClass::OnPlayWithDelay() {
    if (playDelay > 0.0f) {
        if (playDelayTimeScaleIgnore)
            co_await engine::WaitForSeconds{playDelay};
        else
            co_await engine::WaitForSecondsRealtime{playDelay};
    }
    timePlayBegin = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The controller hears of the start before the source plays, with timePlayBegin already set.
    if (AudioController* parent = m_parent.get()) parent->OnPlaySoundClass_PlayStart(this);
    if (engine::AudioSource* source = audioSource.get()) source->Play();
    // A looped sound only ends through a stop or with its scene; a clip that does not play ends it now.
    if (isLoop && IsSourcePlaying()) co_return;
    while (IsSourcePlaying()) co_await engine::WaitForFrames{1};
    OnPlayComplete();
}

void PlaySoundClass::VolumeFade(FADE_TYPE fadeType, float time, bool isDestroy) {
    StopRoutine(kFadeRoutine);
    if (fadeType == FADE_TYPE::none) {
        // The fade factor stays where the cancelled fade left it; only the volume is applied
        // again.
        UpdateVolume();
        return;
    }
    const float present = GetVolumeKoeff(kFade);
    // A new fade continues from the present factor, so the volume does not jump. The key is tested
    // because the -1 for an absent key must not become a start value.
    const float from = dictVolumeKoeff.contains(kFade) ? present : (fadeType == FADE_TYPE::fadeIn ? 0.0f : 1.0f);
    const float to = fadeType == FADE_TYPE::fadeIn ? 1.0f : 0.0f;
    StartRoutine(kFadeRoutine, OnVolumeFadeUpdate(from, to, time, isDestroy));
}

engine::Routine PlaySoundClass::OnVolumeFadeUpdate(float from, float to, float time, bool isDestroy) {
    // A fade asked for during the delay begins when the sound begins.
    while (audioSource.get() != nullptr && !IsSourcePlaying()) co_await engine::WaitForFrames{1};
    float elapsed = 0.0f;
    for (;;) {
        elapsed += engine::Time::unscaledDeltaTime();
        // A time of zero or less finishes in the first step. Fading from 1 to 0 over 2 seconds,
        // 0.5 seconds give progress 0.25 and a factor of 0.75.
        const float progress = time > 0.0f ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        SetVolumeKoeff(kFade, from + (to - from) * progress);
        UpdateVolume();
        if (progress >= 1.0f) break;
        co_await engine::WaitForFrames{1};
    }
    if (isDestroy) OnPlayComplete();
}

void PlaySoundClass::SetPause(bool flag) {
    engine::AudioSource* source = audioSource.get();
    if (source == nullptr) return;
    if (flag)
        source->Pause();
    else
        source->UnPause();
}

void PlaySoundClass::OnPlayComplete() {
    // Without a live controller the completion goes unreported.
    if (AudioController* parent = m_parent.get()) parent->OnPlaySoundClass_PlayComplete(this);
}

}  // namespace game
