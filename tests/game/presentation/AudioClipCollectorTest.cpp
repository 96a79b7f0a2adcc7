/*
 * Checks how AudioClipCollector turns sound identifiers into package paths and when it keeps the
 * clips it loads. The audio type picks which of the other identifiers counts. MakeCatalogue takes
 * two flags, the first for keeping clips as they are requested and the second for loading the
 * effects at creation. The catalogue is reached through a static instance, so tests that need
 * other flags destroy the current one and step a frame before making theirs.
 */
#include "engine/audio/AudioClip.h"
#include "game/presentation/MusicDefine.h"
#include "game/presentation/SoundDefines.h"
#include "game/presentation/VoiceDefines.h"
#include "tests/support/LogCapture.h"

#include "tests/game/presentation/AudioScene.h"

using namespace game;

namespace {

using AudioClipCollectorTest = AudioScene;

TEST_F(AudioClipCollectorTest, PathsOfEveryKindOfSound) {
    struct Case { AUDIO_TYPE audio; SOUND_TYPE sound; MUSIC_TYPE music; const char* path; };
    // Identifiers without a file of their own, such as ALL or the undefined value 111, leave just
    // the folder. With audio type none the sound and music given are ignored and the folder name
    // is empty too, hence the double slash.
    const Case cases[] = {
        {AUDIO_TYPE::sound, SOUND_TYPE::beep, MUSIC_TYPE::NONE, "Sounds/Effects/beep"},
        {AUDIO_TYPE::sound, SOUND_TYPE::car_move, MUSIC_TYPE::NONE, "Sounds/Effects/Cars/Car_Move"},
        {AUDIO_TYPE::sound, SOUND_TYPE::car_show_complete, MUSIC_TYPE::NONE, "Sounds/Effects/Cars/Car_Show_Complete"},
        {AUDIO_TYPE::sound, SOUND_TYPE::ALL, MUSIC_TYPE::NONE, "Sounds/Effects/"},
        {AUDIO_TYPE::sound, static_cast<SOUND_TYPE>(111), MUSIC_TYPE::NONE, "Sounds/Effects/"},
        {AUDIO_TYPE::music, SOUND_TYPE::NONE, MUSIC_TYPE::MUSIC_BACK, "Sounds/Music/0"},
        {AUDIO_TYPE::voice, SOUND_TYPE::NONE, MUSIC_TYPE::NONE, "Sounds/Voice/"},
        {AUDIO_TYPE::none, SOUND_TYPE::beep, MUSIC_TYPE::MUSIC_BACK, "Sounds//"},
    };
    for (const Case& c : cases) EXPECT_EQ(AudioClipCollector::GetPath(c.audio, c.sound, c.music, VOICE_TYPE::NONE), c.path);
    EXPECT_FLOAT_EQ(SoundDefines::GetVolume(SOUND_TYPE::beep), 1.0f);
    EXPECT_FLOAT_EQ(MusicDefine::GetVolume(MUSIC_TYPE::MUSIC_BACK), 1.0f);
    EXPECT_FLOAT_EQ(VoiceDefines::GetVolume(VOICE_TYPE::NONE), 0.85f);
}

// Every identifier has its sound in the package, with a real length.
TEST_F(AudioClipCollectorTest, LoadingAllAtCreationCachesEveryEffect) {
    engine::Object::Destroy(AudioClipCollector::instance);
    // This frame lets the old catalogue finish going before the new one takes over the instance.
    Step();
    testing_support::LogCapture log;
    AudioClipCollector* catalogue = MakeCatalogue(false, true);
    EXPECT_EQ(AudioClipCollector::instance, catalogue);
    // The list is filled even though the first flag, keeping requested clips, is off.
    ASSERT_EQ(catalogue->list_AudioClipStruct.size(), 11u);
    for (const auto& entry : catalogue->list_AudioClipStruct) {
        ASSERT_TRUE(entry.audioClip) << entry.soundPath;
        EXPECT_GT(entry.audioClip->length(), 0.05f) << entry.soundPath;
        EXPECT_EQ(entry.soundPath, AudioClipCollector::GetPath(AUDIO_TYPE::sound, entry.soundType, MUSIC_TYPE::NONE, VOICE_TYPE::NONE));
    }
    EXPECT_TRUE(log.Warnings().empty());
    const auto music = catalogue->GetAudioClip(MUSIC_TYPE::MUSIC_BACK);
    ASSERT_TRUE(music);
    EXPECT_GT(music->length(), 5.0f);
}

TEST_F(AudioClipCollectorTest, CollectingKeepsOneEntryPerEffectAndNeverKeepsMusic) {
    struct Case { bool collect; std::size_t entries; bool sameClip; };
    // With keeping on, the second request finds the entry made by the first, so there is one entry
    // and one shared clip. With it off the list stays empty and each request gets a clip of its
    // own.
    for (const Case c : {Case{true, 1, true}, Case{false, 0, false}}) {
        engine::Object::Destroy(AudioClipCollector::instance);
        Step();
        AudioClipCollector* catalogue = MakeCatalogue(c.collect, false);
        const auto first = catalogue->GetAudioClip(SOUND_TYPE::beep);
        const auto second = catalogue->GetAudioClip(AUDIO_TYPE::sound, SOUND_TYPE::beep, MUSIC_TYPE::NONE);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first == second, c.sameClip) << "collect " << c.collect;
        EXPECT_EQ(catalogue->list_AudioClipStruct.size(), c.entries) << "collect " << c.collect;
        // Two requests for the same music give different clips under both settings, and the entry
        // count stays as it was.
        EXPECT_NE(catalogue->GetAudioClip(MUSIC_TYPE::MUSIC_BACK), catalogue->GetAudioClip(MUSIC_TYPE::MUSIC_BACK));
        EXPECT_EQ(catalogue->list_AudioClipStruct.size(), c.entries);
        // The audio type decides, so the valid beep and music identifiers beside it do not produce
        // a clip.
        EXPECT_FALSE(catalogue->GetAudioClip(AUDIO_TYPE::voice, SOUND_TYPE::beep, MUSIC_TYPE::MUSIC_BACK));
        EXPECT_FALSE(catalogue->GetAudioClip(SOUND_TYPE::NONE));
        EXPECT_EQ(catalogue->FindStruct(SOUND_TYPE::NONE), nullptr);
    }
}

TEST_F(AudioClipCollectorTest, InstanceIsClearedWhenTheCatalogueGoes) {
    AudioClipCollector* catalogue = AudioClipCollector::instance;
    ASSERT_NE(catalogue, nullptr);
    // The catalogue goes together with its object here, while the tests above destroy the
    // component alone.
    engine::Object::Destroy(catalogue->gameObject());
    Step();
    EXPECT_EQ(AudioClipCollector::instance, nullptr);
}

}  // namespace
