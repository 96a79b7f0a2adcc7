#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioClip;

// Plays one clip, once or looped, at a volume. Nothing starts by itself unless playOnAwake is set.
// isPlaying is false while paused and after a one-shot has ended; the end is noticed by
// AudioSystem::Update, so it shows from the frame after the clip's last sample.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return m_loop; }
    void SetLoop(bool value);
    float volume() const { return m_volume; }
    void SetVolume(float value);  // 0..1
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) { m_playOnAwake = value; }

    // Starts the clip from its beginning; a paused source goes on from where it was paused.
    // Without a clip nothing plays.
    void Play();
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    // Seconds into the clip (wrapping round for a loop).
    float time() const { return static_cast<float>(m_time); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    void StartOnDevice();
    void HaltDevice();
    void ApplyVolume();
    void Advance(double dt);
    void Finish();
    void DeviceClosed();

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    bool m_playOnAwake = false;
    State m_state = State::Stopped;
    double m_time = 0.0;
    int m_channel = -1;        // our mixer channel, kept for the source's life once it has one
    bool m_onDevice = false;   // the mixer is playing (or holding paused) our clip on m_channel
    bool m_deviceLoops = false;  // the loop flag the mixer was started with
};

}  // namespace engine
