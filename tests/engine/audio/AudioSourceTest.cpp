/*
 * Checks the playback rules of AudioSource without any scene: sources are plain local objects, and
 * OnEnable and OnDisable are called by hand. On the silent backend the clock of a source moves
 * only in AudioSystem::Update, so a test plays a clip of known length, feeds in frame times and
 * compares isPlaying and time with the sum. The fixture opens the backend before it loads the
 * shared half-second clip, and resets the EngineContext afterwards.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineContext.h"

#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <memory>

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// At this step a 0.5 s clip takes 30 frames, a 0.25 s clip 15 and a 0.1 s clip 6.
constexpr float kFrame = 1.0f / 60.0f;

// The silent backend: only the frame time moves the sources, so every count here is exact.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::OpenSilent();
        // Wav writes 44100 sample frames a second unless told otherwise, so 22050 of them last
        // half a second.
        half = AudioClip::LoadFromFile(files.Wav("half.wav", 22050));  // 0.5 s
        ASSERT_TRUE(half);
    }
    void TearDown() override { engine::EngineContext::Reset(); }

    // Frames of kFrame until the source stops (at most `limit`).
    static int FramesUntilStopped(AudioSource& source, int limit = 10000) {
        int frames = 0;
        // The limit keeps a source that never stops from hanging the test. The frame in which the
        // source stops is counted too, and a source that is not playing gives 0.
        while (source.isPlaying() && frames < limit) {
            AudioSystem::Update(kFrame);
            ++frames;
        }
        return frames;
    }

    AudioFiles files;
    std::shared_ptr<AudioClip> half;
};

TEST_F(AudioSourceTest, NothingPlaysByItself) {
    AudioSource source;
    source.SetClip(half);
    EXPECT_FALSE(source.playOnAwake());
    // There is no GameObject here to enable the source, so the test makes the call that would
    // start it if playOnAwake were set.
    source.OnEnable();
    AudioSystem::Update(kFrame);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotEndsWhenItsLengthHasPassed) {
    AudioSource source;
    source.SetClip(half);
    source.Play();
    EXPECT_TRUE(source.isPlaying());  // at once, before any frame
    // 29 frames are about 0.483 s, just short of the end.
    for (int i = 0; i < 29; ++i) AudioSystem::Update(kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 29 * kFrame, 1e-4);
    AudioSystem::Update(kFrame);  // 30 frames = 0.5 s
    EXPECT_FALSE(source.isPlaying());
    // A finished source goes back to exactly zero and does not stay at its length.
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotEndsOnTimeWithUnevenFrames) {
    AudioSource source;
    source.SetClip(half);
    source.Play();
    // The sums are 0.3, 0.49 and 0.51 s, so the end falls inside the third frame and not on a
    // frame boundary.
    AudioSystem::Update(0.3f);
    EXPECT_TRUE(source.isPlaying());
    AudioSystem::Update(0.19f);
    EXPECT_TRUE(source.isPlaying());
    AudioSystem::Update(0.02f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopGoesOnAndWrapsItsTime) {
    AudioSource source;
    source.SetClip(half);
    source.SetLoop(true);
    source.Play();
    // 600 frames are 10 s, or twenty rounds of the clip. The time has to stay below 0.5 even in a
    // frame that lands on the end of a round.
    for (int i = 0; i < 600; ++i) {
        AudioSystem::Update(kFrame);
        ASSERT_TRUE(source.isPlaying());
        ASSERT_GE(source.time(), 0.0f);
        ASSERT_LT(source.time(), 0.5f);
    }
    AudioSystem::Update(0.1f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedOffEndsAtTheEndOfTheRound) {
    AudioSource source;
    source.SetClip(half);
    source.SetLoop(true);
    source.Play();
    AudioSystem::Update(0.7f);  // 0.2 s into the second round
    source.SetLoop(false);
    // 0.2 + 0.25 = 0.45 s, still inside the round; the next 0.06 s passes 0.5 and, with the loop
    // off, ends it.
    AudioSystem::Update(0.25f);
    EXPECT_TRUE(source.isPlaying());
    AudioSystem::Update(0.06f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndPlayGoesOn) {
    AudioSource source;
    source.SetClip(half);
    source.Play();
    AudioSystem::Update(0.2f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // 100 frames are about 1.67 s, more than three times the clip, so a clock that ran on during
    // the pause would show.
    for (int i = 0; i < 100; ++i) AudioSystem::Update(kFrame);
    EXPECT_NEAR(source.time(), 0.2f, 1e-6);
    source.Play();  // goes on from 0.2 s
    EXPECT_TRUE(source.isPlaying());
    // 0.2 + 0.29 = 0.49 s still plays, and 0.02 s more ends it. Had Play started from zero, the
    // source would be only at 0.31 s by then.
    AudioSystem::Update(0.29f);
    EXPECT_TRUE(source.isPlaying());
    AudioSystem::Update(0.02f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, UnPauseGoesOnAndStopStartsAgain) {
    AudioSource source;
    source.SetClip(half);
    source.Play();
    AudioSystem::Update(0.4f);
    source.Pause();
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-6);
    // Stop gives up the position, whereas Pause keeps it for UnPause or Play.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    source.UnPause();  // nothing to go on with
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    // The full 30 frames show a start from zero; going on from 0.4 s would have taken about 6.
    EXPECT_EQ(FramesUntilStopped(source), 30);
}

TEST_F(AudioSourceTest, PlayWhilePlayingStartsAgain) {
    AudioSource source;
    source.SetClip(half);
    source.Play();
    AudioSystem::Update(0.4f);
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    // Without the restart the clock would be at 0.8 s, past the end of the clip.
    AudioSystem::Update(0.4f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource source;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.SetLoop(true);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStops) {
    AudioSource source;
    source.SetClip(half);
    source.SetLoop(true);
    source.Play();
    // 11025 sample frames are 0.25 s. The new clip is set while the old one loops, so the stop can
    // only come from the change.
    source.SetClip(AudioClip::LoadFromFile(files.Wav("quarter.wav", 11025)));
    EXPECT_FALSE(source.isPlaying());
    // The loop flag is set on the source and not on the clip, so it is cleared here to let the new
    // clip end.
    source.SetLoop(false);
    source.Play();
    EXPECT_EQ(FramesUntilStopped(source), 15);
}

TEST_F(AudioSourceTest, VolumeStaysBetweenZeroAndOne) {
    AudioSource source;
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(0.25f);
    EXPECT_EQ(source.volume(), 0.25f);
    source.SetVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    // NaN fails every comparison, so it can slip through a clamp made of plain less-than tests.
    // The volume has to read as a number in range after it.
    source.SetVolume(std::nanf(""));
    EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisableStops) {
    AudioSource source;
    source.SetClip(half);
    // With the loop on, the stop below can only be the work of OnDisable.
    source.SetLoop(true);
    source.SetPlayOnAwake(true);
    source.OnEnable();
    EXPECT_TRUE(source.isPlaying());
    source.OnDisable();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ManySourcesEachEndAtTheirOwnLength) {
    constexpr int kSources = 300;
    std::vector<std::shared_ptr<AudioClip>> clips;
    // 4410 sample frames are a tenth of a second, so the ten clips last 0.1 s to 1.0 s.
    for (int i = 1; i <= 10; ++i) clips.push_back(AudioClip::LoadFromFile(files.Wav(std::to_string(i) + "-tenths.wav", 4410u * i)));
    std::vector<std::unique_ptr<AudioSource>> sources;
    const int before = AudioSystem::sourceCount();
    for (int i = 0; i < kSources; ++i) {
        sources.push_back(std::make_unique<AudioSource>());
        sources.back()->SetClip(clips[static_cast<size_t>(i % 10)]);  // 0.1 s .. 1.0 s
        // 7 and 10 have no common factor, so the looping sources are spread over all ten lengths.
        sources.back()->SetLoop(i % 7 == 0);
        sources.back()->Play();
    }
    EXPECT_EQ(AudioSystem::sourceCount(), before + kSources);
    // Frames of 0.05 s: a clip of k tenths ends at frame 2k.
    for (int frame = 1; frame <= 25; ++frame) {
        // 25 frames are 1.25 s, which is past the longest clip (it ends at frame 20), so from then
        // on only looping sources play.
        AudioSystem::Update(0.05f);
        for (int i = 0; i < kSources; ++i) {
            const int tenths = i % 10 + 1;
            // Source 3 has a clip of 4 tenths and no loop: it plays after frame 7 (0.35 s) and has
            // stopped after frame 8 (0.4 s). Source 7 loops and is expected to play throughout.
            const bool expected = (i % 7 == 0) || frame < 2 * tenths;
            ASSERT_EQ(sources[static_cast<size_t>(i)]->isPlaying(), expected) << "source " << i << " frame " << frame;
        }
    }
    // Destroying the sources has to take them out of the system, or the count would stay 300 too
    // high.
    sources.clear();
    EXPECT_EQ(AudioSystem::sourceCount(), before);
}

TEST_F(AudioSourceTest, ASourceKeepsItsClipAlive) {
    AudioSource source;
    // The test keeps no pointer of its own to this clip, so after this statement the source has to
    // hold it.
    source.SetClip(AudioClip::LoadFromFile(files.Wav("owned.wav", 4410)));
    source.Play();
    EXPECT_NEAR(source.clip()->length(), 0.1f, 1e-6);
    EXPECT_EQ(FramesUntilStopped(source), 6);
}

TEST_F(AudioSourceTest, ZeroAndNegativeFrameTimesDoNotMoveTheClock) {
    AudioSource source;
    source.SetClip(half);
    source.Play();
    AudioSystem::Update(0.0f);
    AudioSystem::Update(-1.0f);
    // Added to the clock, a NaN would stay there for good, since every later sum would be NaN too.
    AudioSystem::Update(std::nanf(""));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

}  // namespace
