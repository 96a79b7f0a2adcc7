#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include "tests/engine/audio/AudioTestFiles.h"

#include <cstdlib>
#include <string>

using engine::AudioSystem;
using engine::HeadlessRunner;

namespace {

// SDL's dummy driver is a working device, so a run that opens one shows up as Backend::Device.
class HeadlessAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Close();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("CARWASH_AUDIO");
    }
    void TearDown() override {
        ::unsetenv("CARWASH_AUDIO");
        AudioSystem::Close();
    }

    // The backend a runner ends up on once the game plays a sound.
    AudioSystem::Backend BackendOfARun(HeadlessRunner::Sound sound) {
        HeadlessRunner runner(320, 180, HeadlessRunner::kFrameTime, sound);
        engine::AudioSource source;
        source.SetClip(engine::AudioClip::LoadFromFile(files.Wav("tap.wav", 4410)));
        source.Play();
        runner.Step();
        return AudioSystem::backend();
    }

    AudioFiles files;
};

TEST_F(HeadlessAudioTest, RunsAreSilentUnlessTheDeviceIsAskedFor) {
    using Backend = AudioSystem::Backend;
    using Sound = HeadlessRunner::Sound;
    struct Case { const char* environment; Sound sound; Backend expected; };
    const Case cases[] = {
        {nullptr, Sound::Silent, Backend::Silent},
        {nullptr, Sound::Device, Backend::Device},
        {"device", Sound::Silent, Backend::Device},
        {"silent", Sound::Device, Backend::Silent},  // the environment's silence wins over the caller
    };
    for (const Case& c : cases) {
        if (c.environment != nullptr) ::setenv("CARWASH_AUDIO", c.environment, 1);
        else ::unsetenv("CARWASH_AUDIO");
        EXPECT_EQ(BackendOfARun(c.sound), c.expected) << (c.environment ? c.environment : "-") << " " << static_cast<int>(c.sound);
        EXPECT_EQ(AudioSystem::backend(), Backend::Closed) << "the runner closes what it opened";
    }
}

// A runner that wants the device replaces a silent backend left open before it.
TEST_F(HeadlessAudioTest, AskingForTheDeviceReplacesASilentBackend) {
    AudioSystem::OpenSilent();
    HeadlessRunner runner(320, 180, HeadlessRunner::kFrameTime, HeadlessRunner::Sound::Device);
    EXPECT_EQ(AudioSystem::backend(), AudioSystem::Backend::Device);
}

}  // namespace
