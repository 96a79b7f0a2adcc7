/*
 * Checks the volume, fades and end of a single playing sound. The volume is a product of named
 * factors, and fading works by moving the factor named "fade" over time. Apart from the first
 * test, which wires a component by hand, sounds come from the audio controller of AudioScene and
 * time passes by stepping frames. Tolerances on values taken during a fade allow for time moving
 * in whole frames.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/presentation/PlaySoundClass.h"

#include "tests/game/presentation/AudioScene.h"

using namespace game;

namespace {

using PlaySoundClassTest = AudioScene;

// Gives -1 while the sound has no fade factor, which tells an untouched sound from one faded to 0.
float Fade(const PlaySoundClass* psc) { return psc->GetVolumeKoeff("fade"); }

TEST_F(PlaySoundClassTest, VolumeIsTheProductOfItsFactors) {
    engine::GameObject* go = engine::GameObject::Create("sound");
    auto* psc = go->AddComponent<PlaySoundClass>();
    auto* source = go->AddComponent<engine::AudioSource>();
    psc->SetAudioPath(nullptr, source, false);
    EXPECT_FLOAT_EQ(psc->GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(psc->GetVolumeKoeff("absent"), -1.0f);
    psc->SetVolumeKoeff("a", 0.5f);
    psc->SetVolumeKoeff("b", 0.4f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f) << "a factor alone does not apply the volume";
    psc->UpdateVolume();
    // 0.5 times 0.4.
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    psc->SetVolumeKoeff("a", 1.0f);
    psc->RemoveVolumeKoeff("b");
    EXPECT_FLOAT_EQ(psc->GetVolume(), 1.0f);
    psc->OnPlayComplete();  // no parent: nothing happens
    EXPECT_FALSE(psc->IsDestroyRequested());
}

TEST_F(PlaySoundClassTest, FadeInHalfwayThroughAStopTakesTheSoundBack) {
    PlaySoundClass* psc = AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    ASSERT_NE(psc, nullptr);
    EXPECT_FLOAT_EQ(Fade(psc), 1.0f);
    // The last argument asks for the sound to be destroyed when the fade ends.
    psc->VolumeFade(FADE_TYPE::fadeOut, 1.0f, true);
    StepSeconds(0.5);
    EXPECT_NEAR(Fade(psc), 0.5f, 0.03f);
    // A fade over 0 s takes effect inside the call, so the factor is 1 without a frame in between.
    psc->VolumeFade(FADE_TYPE::fadeIn, 0.0f, false);
    EXPECT_FLOAT_EQ(Fade(psc), 1.0f);
    EXPECT_FLOAT_EQ(psc->AudioSource()->volume(), 1.0f);
    // Long enough for the first fade to have ended, so a stop left running would show as a
    // destroyed sound.
    StepSeconds(2.0);
    EXPECT_FALSE(psc->IsDestroyRequested());
    EXPECT_TRUE(psc->AudioSource()->isPlaying());
    EXPECT_TRUE(AC()->IsSoundPlay(SOUND_TYPE::autowash));
}

TEST_F(PlaySoundClassTest, FadeAskedForDuringTheDelayBeginsWithTheSound) {
    // A fade of 2 s after a delay of 1 s.
    PlaySoundClass* psc = AC()->PlaySoundLoop(SOUND_TYPE::autowash, 2.0f, 1.0f);
    ASSERT_NE(psc, nullptr);
    StepSeconds(0.5);
    EXPECT_FALSE(psc->AudioSource()->isPlaying());
    EXPECT_FLOAT_EQ(Fade(psc), -1.0f) << "untouched while waiting";
    runner->StepUntil([&] { return psc->AudioSource()->isPlaying(); }, 120);
    const double started = engine::Time::realtimeSinceStartup();
    EXPECT_NEAR(started, 1.0, 0.05);
    EXPECT_LT(Fade(psc), 0.05f);
    StepSeconds(1.0);
    // One second into a fade of two. The next step brings it to 2.1 s, just past the end.
    EXPECT_NEAR(Fade(psc), 0.5f, 0.03f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Fade(psc), 1.0f);
    EXPECT_FLOAT_EQ(psc->AudioSource()->volume(), 1.0f);
}

TEST_F(PlaySoundClassTest, FadeTypeNoneFreezesAStopAndCancelsTheDestruction) {
    PlaySoundClass* psc = AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    psc->VolumeFade(FADE_TYPE::fadeOut, 1.0f, true);
    StepSeconds(0.3);
    const float reached = Fade(psc);
    EXPECT_NEAR(reached, 0.7f, 0.03f);
    // With type none, neither the 5 s nor the request to destroy has an effect: the factor stays
    // near 0.7, where 0.3 s of the stop had left it.
    psc->VolumeFade(FADE_TYPE::none, 5.0f, true);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Fade(psc), reached);
    EXPECT_FLOAT_EQ(psc->AudioSource()->volume(), reached);
    EXPECT_FALSE(psc->IsDestroyRequested());
}

TEST_F(PlaySoundClassTest, NewMusicRisesFromSilenceOverTheScreenFadeTime) {
    // Set before the music starts. With 0.4 s the volume is half way up after 0.2 s and full after
    // 0.45 s.
    AudioController::cameraFadeTime = [] { return 0.4f; };
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK);
    const auto music = AC()->GetPlaySoundClass(MUSIC_TYPE::MUSIC_BACK);
    ASSERT_EQ(music.size(), 1u);
    PlaySoundClass* psc = music.front().get();
    EXPECT_LT(psc->AudioSource()->volume(), 0.05f);
    EXPECT_TRUE(psc->AudioSource()->isPlaying());
    EXPECT_TRUE(psc->AudioSource()->loop());
    StepSeconds(0.2);
    EXPECT_NEAR(psc->AudioSource()->volume(), 0.5f, 0.05f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(psc->AudioSource()->volume(), 1.0f);

    AC()->PlayMusicOnce(MUSIC_TYPE::MUSIC_BACK);  // the playing track is taken, not doubled
    EXPECT_EQ(AC()->GetPlaySoundClass(MUSIC_TYPE::ALL).size(), 1u);
}

TEST_F(PlaySoundClassTest, LoopedSoundCompletesOnlyThroughAStop) {
    PlaySoundClass* psc = AC()->PlaySoundLoop(SOUND_TYPE::button, 0.0f);  // a clip of 0.09 s
    // More than twenty lengths of the clip, so it must have been repeated.
    StepSeconds(2.0);
    EXPECT_TRUE(psc->AudioSource()->isPlaying());
    EXPECT_TRUE(AC()->IsSoundPlay(SOUND_TYPE::button));
    AC()->StopSound(SOUND_TYPE::button, 0.0f);
    EXPECT_FALSE(AC()->IsSoundPlay(SOUND_TYPE::button)) << "a stop over 0 s completes inside the call";
    Step();
    EXPECT_EQ(SourceCount(), 0);
    // The controller's list may shrink later than the source disappears, so it is waited for.
    EXPECT_TRUE(WaitForListSize(0));
}

TEST_F(PlaySoundClassTest, OneShotCompletesInTheFrameAfterItsClipEnds) {
    // Held by Ref because the sound is destroyed during the test and a raw pointer would dangle.
    engine::Ref<PlaySoundClass> psc = AC()->PlaySound(SOUND_TYPE::beep);  // 0.33 s
    EXPECT_EQ(ListSize(), 1u);
    EXPECT_GE(psc->TimePlayBegin(), 0.0f);
    StepSeconds(0.25);
    EXPECT_TRUE(AC()->IsSoundPlay(SOUND_TYPE::beep));
    // 0.4 s in all, past the clip's 0.33 s.
    StepSeconds(0.15);
    EXPECT_FALSE(psc) << "destroyed with its source";
    EXPECT_EQ(SourceCount(), 0);
    EXPECT_TRUE(WaitForListSize(0));
}

}  // namespace
