/*
 * Plays clips through an opened audio device and on the silent backend, and checks when their
 * sources stop. On a device the mixer works in real time, so those tests sleep and pass the
 * measured time to Update; without device data the seconds given to Update move playback, and no
 * sleep is needed. Environment variables choose the driver and can force silence, so they are set
 * before Open is called.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineContext.h"

#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// SDL's dummy driver: a real mixer that plays in real time into nothing.
class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Environment variables outlive a test, so both are put back here after the reset; one of
        // the tests leaves behind the name of a driver that does not exist.
        engine::EngineContext::Reset();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("CARWASH_AUDIO");
    }
    void TearDown() override { engine::EngineContext::Reset(); }

    // Steps frames of real time until the source stops; the seconds that took, or -1 after `limit`.
    static double RealSecondsUntilStopped(AudioSource& source, double limit) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (source.isPlaying()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = std::chrono::steady_clock::now();
            // Update gets the time measured since the last round rather than a nominal 5 ms,
            // because a sleep may last longer. The limit below keeps a sound that never ends from
            // hanging the test, and its -1 cannot be mistaken for a duration.
            AudioSystem::Update(std::chrono::duration<float>(now - last).count());
            last = now;
            const double elapsed = std::chrono::duration<double>(now - start).count();
            if (elapsed > limit) return -1.0;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    AudioFiles files;
};

TEST_F(AudioDeviceTest, TheDummyDriverIsADevice) {
    testing_support::LogCapture log;
    AudioSystem::Open();
    ASSERT_EQ(AudioSystem::backend(), AudioSystem::Backend::Device);
    EXPECT_GT(AudioSystem::deviceFrequency(), 0);
    EXPECT_GT(AudioSystem::deviceChannels(), 0);
    EXPECT_TRUE(log.Warnings().empty());
    auto clip = AudioClip::LoadFromFile(files.Wav("tone.wav", 4410));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->hasDeviceData());
    // 4410 samples at 44100 per second.
    EXPECT_DOUBLE_EQ(clip->lengthAsDouble(), 0.1);
}

TEST_F(AudioDeviceTest, LengthsAreTheSameWithAndWithoutADevice) {
    // 30000 samples at 48000 per second are 0.625 s. The lengths are compared for exact equality,
    // so they must not depend on any conversion to the device's format.
    const std::string wav = files.Wav("same.wav", 30000, 48000, 2);
    AudioSystem::Open();
    auto onDevice = AudioClip::LoadFromFile(wav);
    auto musicOnDevice = AudioClip::LoadFromFile(AssetSound("Sounds/Music/0"));
    AudioSystem::OpenSilent();
    auto silent = AudioClip::LoadFromFile(wav);
    auto musicSilent = AudioClip::LoadFromFile(AssetSound("Sounds/Music/0"));
    ASSERT_TRUE(onDevice && silent && musicOnDevice && musicSilent);
    EXPECT_EQ(onDevice->lengthAsDouble(), silent->lengthAsDouble());
    EXPECT_EQ(musicOnDevice->lengthAsDouble(), musicSilent->lengthAsDouble());
}

TEST_F(AudioDeviceTest, AOneShotEndsWhenTheMixerHasPlayedIt) {
    AudioSystem::Open();
    ASSERT_EQ(AudioSystem::backend(), AudioSystem::Backend::Device);
    AudioSource source;
    source.SetClip(AudioClip::LoadFromFile(files.Wav("short.wav", 8820)));  // 0.2 s
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    const double seconds = RealSecondsUntilStopped(source, 10.0);
    // The bound is half the clip's length, which leaves room for uneven timing. The -1 of a source
    // still playing after 10 s fails it too.
    EXPECT_GT(seconds, 0.1);  // not before the mixer could have played it
    EXPECT_GT(seconds, 0.0) << "never ended";
}

TEST_F(AudioDeviceTest, ALoopKeepsPlayingUntilStopped) {
    AudioSystem::Open();
    AudioSource source;
    source.SetClip(AudioClip::LoadFromFile(files.Wav("loop.wav", 2205)));  // 0.05 s
    source.SetLoop(true);
    source.Play();
    // 0.4 s is eight times the clip's length, so a source that stopped after one round would be
    // caught.
    EXPECT_EQ(RealSecondsUntilStopped(source, 0.4), -1.0);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioDeviceTest, PausedOnTheMixerUntilResumed) {
    AudioSystem::Open();
    AudioSource source;
    source.SetClip(AudioClip::LoadFromFile(files.Wav("pause.wav", 4410)));  // 0.1 s
    source.Play();
    source.Pause();
    // The wait is three times the clip's length and Update is told the same 0.3 s, so neither the
    // mixer nor the engine's own clock may run the sound out while it is paused.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    AudioSystem::Update(0.3f);
    EXPECT_TRUE(source.isPaused());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(RealSecondsUntilStopped(source, 10.0), 0.0);
}

TEST_F(AudioDeviceTest, ChannelsGrowWithTheSources) {
    AudioSystem::Open();
    // The clip lasts a whole second, so that the sources started first are still playing when all
    // 70 are checked.
    auto clip = AudioClip::LoadFromFile(files.Wav("many.wav", 44100));
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < 70; ++i) {
        sources.push_back(std::make_unique<AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->SetVolume(0.1f);
        sources.back()->Play();
    }
    EXPECT_GE(AudioSystem::channelCount(), 70);
    AudioSystem::Update(0.01f);
    for (const auto& s : sources) EXPECT_TRUE(s->isPlaying());
    // Released channels are used again rather than grown.
    const int channels = AudioSystem::channelCount();
    // The old sources must be gone before new ones are made; otherwise 140 would want channels at
    // once and the count would have to grow.
    sources.clear();
    for (int i = 0; i < 70; ++i) {
        sources.push_back(std::make_unique<AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->Play();
    }
    EXPECT_EQ(AudioSystem::channelCount(), channels);
}

TEST_F(AudioDeviceTest, SilentCanBeForcedFromTheEnvironment) {
    ::setenv("CARWASH_AUDIO", "silent", 1);
    testing_support::LogCapture log;
    AudioSystem::Open();
    // SetUp has chosen a driver that can be opened, so the silent backend here comes from the
    // variable and not from a failure. That is also why no warning is expected, unlike in the next
    // test.
    EXPECT_EQ(AudioSystem::backend(), AudioSystem::Backend::Silent);
    EXPECT_TRUE(log.Warnings().empty());
    ::unsetenv("CARWASH_AUDIO");
}

TEST_F(AudioDeviceTest, NoDeviceMeansSilentWithOneWarning) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    AudioSystem::Open();
    EXPECT_EQ(AudioSystem::backend(), AudioSystem::Backend::Silent);
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Sounds still end on time.
    AudioSource source;
    source.SetClip(AudioClip::LoadFromFile(files.Wav("x.wav", 4410)));
    source.Play();
    // 0.02f lies just below 0.02, so five updates add up to slightly less than the clip's 0.1 s
    // and the source still plays. The sixth passes the end.
    for (int i = 0; i < 5; ++i) AudioSystem::Update(0.02f);
    EXPECT_TRUE(source.isPlaying());
    AudioSystem::Update(0.02f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioDeviceTest, ClipsOfAClosedDevicePlaySilentlyOnTime) {
    AudioSystem::Open();
    auto clip = AudioClip::LoadFromFile(files.Wav("old.wav", 4410));  // 0.1 s
    AudioSource source;
    source.SetClip(clip);
    // A loop has no end of its own, so the stop seen after Close comes from closing.
    source.SetLoop(true);
    source.Play();
    AudioSystem::Close();
    EXPECT_FALSE(source.isPlaying());  // closing stops every source
    AudioSystem::Open();
    // Opening a device again does not give an old clip its device data back. The clip keeps its
    // length, though, and the source can still play it, timed by Update.
    EXPECT_FALSE(clip->hasDeviceData());
    source.SetLoop(false);
    source.Play();
    // 0.025f lies just above 0.025, so four updates reach the clip's 0.1 s.
    for (int i = 0; i < 4; ++i) AudioSystem::Update(0.025f);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
