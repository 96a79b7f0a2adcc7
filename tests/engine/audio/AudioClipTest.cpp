/*
 * Loads sounds in silent mode, from files written for the test and from the program's own assets,
 * and checks what each clip says about itself. Good files must report their true length, rate and
 * channels; broken ones must give null and a single warning that names the source. Each test runs
 * between OpenSilent and a reset of the engine context, and a LogCapture gathers the warnings that
 * the loads give.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineContext.h"

#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/LogCapture.h"

using engine::AudioClip;
using engine::AudioSystem;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    // Silent mode needs no sound device, so results do not depend on the machine. It is also why
    // hasDeviceData is false below.
    void SetUp() override { AudioSystem::OpenSilent(); }
    void TearDown() override { engine::EngineContext::Reset(); }
    AudioFiles files;
};

TEST_F(AudioClipTest, WavLengthIsTheRealLength) {
    auto clip = AudioClip::LoadFromFile(files.Wav("half.wav", 22050));
    ASSERT_TRUE(clip);
    // 22050 samples at 44100 per second make half a second.
    EXPECT_DOUBLE_EQ(clip->lengthAsDouble(), 0.5);
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FALSE(clip->hasDeviceData());
    EXPECT_EQ(clip->name(), files.Path("half.wav"));

    // The length counts samples per channel: 33075 at 22050 per second are 1.5 s, where counting
    // both channels would give 3 s.
    auto stereo = AudioClip::LoadFromFile(files.Wav("stereo.wav", 33075, 22050, 2));
    ASSERT_TRUE(stereo);
    EXPECT_DOUBLE_EQ(stereo->lengthAsDouble(), 1.5);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frequency(), 22050);
}

TEST_F(AudioClipTest, OggLengthIsTheRealLength) {
    auto music = AudioClip::LoadFromFile(AssetSound("Sounds/Music/0"));
    ASSERT_TRUE(music);
    // The tolerance is under five samples at 44100 Hz.
    EXPECT_NEAR(music->lengthAsDouble(), 32.0, 1e-4);
    EXPECT_EQ(music->frequency(), 44100);
    EXPECT_EQ(music->channels(), 2);
}

TEST_F(AudioClipTest, EverySoundOfTheCatalogueLoads) {
    testing_support::LogCapture log;
    // Loops repeat end to end, so their length is held to a millionth of a second, far less than
    // one sample at 44100 Hz (about 23 millionths).
    const std::vector<std::pair<std::string, double>> loops = {
        {"Sounds/Effects/autodrying", 2.0},    {"Sounds/Effects/autowash", 2.0},
        {"Sounds/Effects/painting_brush", 2.0}, {"Sounds/Effects/painting_disk", 1.0},
        {"Sounds/Effects/painting_sticker", 1.0}, {"Sounds/Effects/washing_brush", 1.0},
        {"Sounds/Effects/washing_wisp", 1.0},   {"Sounds/Effects/Cars/Car_Move", 1.0},
    };
    for (const auto& [resource, seconds] : loops) {
        auto clip = AudioClip::LoadFromFile(AssetSound(resource));
        ASSERT_TRUE(clip) << resource;
        EXPECT_NEAR(clip->lengthAsDouble(), seconds, 1e-6) << resource;
    }
    for (const char* resource : {"Sounds/Effects/beep", "Sounds/Effects/button", "Sounds/Effects/Cars/Car_Show_Complete"}) {
        auto clip = AudioClip::LoadFromFile(AssetSound(resource));
        ASSERT_TRUE(clip) << resource;
        EXPECT_GT(clip->lengthAsDouble(), 0.05) << resource;
        EXPECT_LT(clip->lengthAsDouble(), 1.5) << resource;  // taps and beeps stay short
    }
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(AudioClipTest, MissingFileGivesNullAndOneWarning) {
    testing_support::LogCapture log;
    const std::string path = files.Path("nothing-here.wav");
    EXPECT_EQ(AudioClip::LoadFromFile(path), nullptr);
    // Asserted rather than expected, because the next line reads the first entry and must not
    // index an empty list.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(path), std::string::npos);
}

TEST_F(AudioClipTest, CorruptFilesGiveNullAndOneWarningEach) {
    std::string garbage;
    // A fixed formula instead of random bytes, so a failure repeats; the bytes start 11, 48, 85.
    // As 37 is odd, each stretch of 256 bytes holds every byte value once.
    for (int i = 0; i < 3000; ++i) garbage.push_back(static_cast<char>((i * 37 + 11) % 256));
    // badwav and badogg begin with the right marker for their format, so looking at the marker
    // alone does not catch them. The WAV header is given its length of 12 because it contains zero
    // bytes, at which a plain C string would end.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage.wav", garbage},
        {"empty.ogg", ""},
        {"text.ogg", "not a sound at all"},
        {"badwav.wav", std::string("RIFF\x10\0\0\0WAVE", 12) + "junkjunkjunkjunk" + garbage},
        {"badogg.ogg", "OggS" + garbage},
    };
    for (const auto& [name, bytes] : cases) {
        testing_support::LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromFile(files.Write(name, bytes)), nullptr) << name;
        ASSERT_EQ(log.Warnings().size(), 1u) << name;
        EXPECT_NE(log.Warnings()[0].find(name), std::string::npos) << log.Warnings()[0];
    }
}

TEST_F(AudioClipTest, TruncatedOggIsRefusedOrShorter) {
    std::ifstream in(AssetSound("Sounds/Music/0"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Makes sure a real file was read: a stream that failed to open would give an empty string.
    ASSERT_GT(bytes.size(), 10000u);
    testing_support::LogCapture log;
    auto headOnly = AudioClip::LoadFromFile(files.Write("head.ogg", bytes.substr(0, 200)));
    EXPECT_EQ(headOnly, nullptr);
    EXPECT_EQ(log.Warnings().size(), 1u);
    auto half = AudioClip::LoadFromFile(files.Write("half.ogg", bytes.substr(0, bytes.size() / 2)));
    // Half a file may be refused or load as a shorter clip. What it may not do is claim the full
    // 32 s for music that is not there.
    if (half) {
        EXPECT_LT(half->lengthAsDouble(), 32.0);
    }
}

TEST_F(AudioClipTest, LoadFromMemoryNamesTheResourceInWarnings) {
    testing_support::LogCapture log;
    const std::string bytes = "nonsense";
    // There is no path here, so the name passed in is what the warning must show.
    EXPECT_EQ(AudioClip::LoadFromMemory(bytes.data(), bytes.size(), "Sounds/Effects/beep"), nullptr);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("Sounds/Effects/beep"), std::string::npos);
}

TEST_F(AudioClipTest, ExtensionsToTry) {
    // The comparison covers the order as well: .ogg comes before .wav.
    EXPECT_EQ(AudioClip::FileExtensions(), (std::vector<std::string>{".ogg", ".wav"}));
}

}  // namespace
