#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

#include <cmath>

namespace engine {

AudioSource::AudioSource() { AudioSystem::Register(this); }

AudioSource::~AudioSource() {
    HaltDevice();
    if (m_channel >= 0) AudioSystem::ReleaseChannel(m_channel);
    AudioSystem::Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetLoop(bool value) { m_loop = value; }

void AudioSource::SetVolume(float value) {
    if (!(value >= 0.0f)) value = 0.0f;  // also NaN
    if (value > 1.0f) value = 1.0f;
    m_volume = value;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!m_clip) return;
    AudioSystem::Open();
    if (m_state == State::Paused) {
        UnPause();
        return;
    }
    HaltDevice();
    m_time = 0.0;
    m_state = State::Playing;
    StartOnDevice();
}

void AudioSource::Pause() {
    if (m_state != State::Playing) return;
    m_state = State::Paused;
    if (m_onDevice) Mix_Pause(m_channel);
}

void AudioSource::UnPause() {
    if (m_state != State::Paused) return;
    m_state = State::Playing;
    if (m_onDevice) Mix_Resume(m_channel);
}

void AudioSource::Stop() {
    HaltDevice();
    m_state = State::Stopped;
    m_time = 0.0;
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StartOnDevice() {
    Mix_Chunk* chunk = m_clip ? m_clip->chunkForDevice() : nullptr;
    if (chunk == nullptr) return;  // silent backend, or a clip decoded for an older device: clock only
    if (m_channel < 0) m_channel = AudioSystem::AcquireChannel();
    if (m_channel < 0) return;
    ApplyVolume();
    if (Mix_PlayChannel(m_channel, chunk, m_loop ? -1 : 0) < 0) {
        Log::Warning("audio: cannot play {}: {}", m_clip->name(), Mix_GetError());
        return;
    }
    m_onDevice = true;
    m_deviceLoops = m_loop;
}

void AudioSource::HaltDevice() {
    if (!m_onDevice) return;
    Mix_HaltChannel(m_channel);
    m_onDevice = false;
}

void AudioSource::ApplyVolume() {
    if (m_channel < 0 || AudioSystem::backend() != AudioSystem::Backend::Device) return;
    Mix_Volume(m_channel, static_cast<int>(std::lround(m_volume * MIX_MAX_VOLUME)));
}

void AudioSource::Finish() {
    HaltDevice();
    m_state = State::Stopped;
    m_time = 0.0;
}

void AudioSource::DeviceClosed() {
    m_onDevice = false;
    m_channel = -1;
    if (m_state != State::Stopped) {
        m_state = State::Stopped;
        m_time = 0.0;
    }
}

void AudioSource::Advance(double dt) {
    if (m_state != State::Playing) return;
    const double length = m_clip ? m_clip->lengthAsDouble() : 0.0;
    m_time += dt;

    if (m_onDevice) {
        // The mixer is the truth about the end; our clock only says where we are.
        if (Mix_Playing(m_channel) == 0) {
            if (m_loop) {  // looping was switched on after the start: go round again
                m_onDevice = false;
                m_time = 0.0;
                StartOnDevice();
                return;
            }
            Finish();
            return;
        }
        if (m_deviceLoops && !m_loop && m_time >= length) {  // looping was switched off: end this round
            Finish();
            return;
        }
        if (m_loop) {
            m_time = length > 0.0 ? std::fmod(m_time, length) : 0.0;
        } else if (m_time > length) {
            m_time = length;  // the device is a buffer behind our clock
        }
        return;
    }

    // Without a device the clip's length alone decides.
    if (m_loop) {
        m_time = length > 0.0 ? std::fmod(m_time, length) : 0.0;
        return;
    }
    constexpr double kEpsilon = 1e-9;  // frame times rarely add up to a length exactly
    if (m_time + kEpsilon >= length) Finish();
}

}  // namespace engine
