/*
 * Checks how AudioController starts, finds, fades and stops sounds over stepped frames. A play
 * call for an effect returns a PlaySoundClass with its own audio source and a set of named volume
 * coefficients, such as "fade", which together give the source's volume. A stop without fade time
 * takes a sound that has started out of the queries at once; its source is gone after the next
 * frame, and the controller's list may take longer to shrink. That is why the tests query first,
 * then step and count sources, and wait for the list size last.
 */
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "sdk/settings/TavikSetting.h"
#include "tests/support/LogCapture.h"

#include "tests/game/presentation/AudioScene.h"

using namespace game;

namespace {

using AudioControllerTest = AudioScene;

// Reads the fade coefficient alone, so a fade can be checked apart from the other factors in the
// source's volume.
float Fade(const PlaySoundClass* psc) { return psc->GetVolumeKoeff("fade"); }

// A tool stopped less than its fade time ago and started again: the same sound goes on.
TEST_F(AudioControllerTest, OnceRequestTakesBackASoundThatIsFadingOutToItsEnd) {
    PlaySoundClass* first = AC()->PlaySoundOnce(SOUND_TYPE::washing_wisp, true, 0.0f);
    ASSERT_NE(first, nullptr);
    StepSeconds(0.3);
    AC()->StopSound(SOUND_TYPE::washing_wisp, 0.5f);
    StepSeconds(0.2);
    // 0.2 s into a 0.5 s fade leaves 1 - 0.2 / 0.5 = 0.6; the tolerance allows for whole frames.
    EXPECT_NEAR(Fade(first), 0.6f, 0.04f);
    const float clipTime = first->AudioSource()->time();
    // The fade time of 0 makes the volume jump straight back to 1 instead of climbing from 0.6.
    PlaySoundClass* again = AC()->PlaySoundOnce(SOUND_TYPE::washing_wisp, true, 0.0f);
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(Fade(first), 1.0f);
    EXPECT_FLOAT_EQ(first->AudioSource()->volume(), 1.0f);
    EXPECT_FLOAT_EQ(first->AudioSource()->time(), clipTime) << "not restarted";
    // One second is well past the end of the 0.5 s fade, so a stop that was still pending would
    // have ended the sound by now.
    StepSeconds(1.0);
    EXPECT_FALSE(first->IsDestroyRequested());
    EXPECT_EQ(AC()->GetPlaySoundClass(SOUND_TYPE::washing_wisp).size(), 1u);
    EXPECT_EQ(SourceCount(), 1);
}

TEST_F(AudioControllerTest, NothingIsCreatedForNoSoundOrWhileLocked) {
    // PlayMusic gives nothing back to test here, so the component count shows whether it added
    // anything.
    const std::size_t before = AC()->gameObject()->components().size();
    EXPECT_EQ(AC()->PlaySound(SOUND_TYPE::NONE), nullptr);
    EXPECT_EQ(AC()->PlaySoundOnce(SOUND_TYPE::NONE), nullptr);
    AC()->PlayMusic(MUSIC_TYPE::NONE, 0.0f);
    AC()->isAudioControllerLock = true;
    EXPECT_EQ(AC()->PlaySound(SOUND_TYPE::beep), nullptr);
    EXPECT_EQ(AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.5f), nullptr);
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    EXPECT_EQ(AC()->gameObject()->components().size(), before);
    EXPECT_EQ(ListSize(), 0u);
}

TEST_F(AudioControllerTest, StoppingAllEffectsAtOnceLeavesTheMusicPlaying) {
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    AC()->PlaySound(SOUND_TYPE::beep);
    // The 0.5 s fade-in is still running when the stop comes, so a sound on its way up is covered
    // as well.
    AC()->PlaySoundOnce(SOUND_TYPE::washing_brush, true, 0.5f, 3);
    Step();
    AC()->StopSound(SOUND_TYPE::ALL, 0.0f);
    // Asked before the next frame: a stopped effect no longer counts as playing although its
    // source is removed later.
    EXPECT_FALSE(AC()->IsSoundPlay(SOUND_TYPE::ALL));
    const auto music = AC()->GetPlaySoundClass(MUSIC_TYPE::ALL);
    ASSERT_EQ(music.size(), 1u);
    Step();
    EXPECT_EQ(SourceCount(), 1);
    EXPECT_TRUE(music.front()->AudioSource()->isPlaying());
    EXPECT_FLOAT_EQ(music.front()->AudioSource()->volume(), 1.0f);
    EXPECT_TRUE(WaitForListSize(1));
}

TEST_F(AudioControllerTest, FadingEverythingOutAndInAgainRestoresEachVolume) {
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    AC()->PlaySoundLoop(SOUND_TYPE::car_move, 0.0f, 5);
    // The id 5 has to match the one given to PlaySoundLoop above, as it selects the instance whose
    // volume changes.
    AC()->SetSoundVolume(SOUND_TYPE::car_move, "move_update", 0.5f, 5);
    const auto all = AC()->GetPlaySoundClass(AUDIO_TYPE::none);
    // The queries list sounds in the order they were started: all[0] is the music and all[1] the
    // car.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FLOAT_EQ(all[1]->AudioSource()->volume(), 0.5f);

    AC()->FadeAll(FADE_TYPE::fadeOut, 0.5f);
    // 0.6 s is a little more than the 0.5 s fade, so the volume has settled at its end value.
    StepSeconds(0.6);
    for (const auto& psc : all) EXPECT_FLOAT_EQ(psc->AudioSource()->volume(), 0.0f);
    AC()->FadeAll(FADE_TYPE::fadeIn, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(all[0]->AudioSource()->volume(), 1.0f);
    // The fade and "move_update" are separate coefficients, so fading back in returns the car to
    // 0.5 and not to 1.
    EXPECT_FLOAT_EQ(all[1]->AudioSource()->volume(), 0.5f);
    // Fading out to silence is not a stop: the same two sounds are still there and still playing.
    EXPECT_EQ(AC()->GetPlaySoundClass(AUDIO_TYPE::none).size(), 2u);
    EXPECT_TRUE(all[0]->AudioSource()->isPlaying() && all[1]->AudioSource()->isPlaying());
}

TEST_F(AudioControllerTest, DelayedSoundCountsAsPlayingAndAStopWaitsForItsStart) {
    PlaySoundClass* psc = AC()->PlaySound(SOUND_TYPE::beep, 1.0f);
    ASSERT_NE(psc, nullptr);
    EXPECT_TRUE(AC()->IsSoundPlay(SOUND_TYPE::beep));
    StepSeconds(0.5);
    EXPECT_TRUE(AC()->IsSoundPlay(SOUND_TYPE::beep));
    EXPECT_FALSE(psc->AudioSource()->isPlaying());
    // The play time counts from the planned start, so it is negative while the sound waits: 0.5 s
    // of the 1 s delay is still to come.
    EXPECT_LT(psc->TimePlayBegin(), 0.0f);

    AC()->StopSound(SOUND_TYPE::beep, 0.0f);  // as a level change does
    EXPECT_TRUE(AC()->IsSoundPlay(SOUND_TYPE::beep)) << "the stop begins when the sound begins";
    // The Ref turns empty once the object is destroyed, which the raw pointer could not show.
    engine::Ref<PlaySoundClass> ref = psc;
    const bool done = runner->StepUntil([&] { return !AC()->IsSoundPlay(SOUND_TYPE::beep); }, 60);
    EXPECT_TRUE(done);
    // The delay of 1 s was asked for at the start of the test, so the clock should read about 1.0.
    EXPECT_NEAR(engine::Time::time(), 1.0f, 0.05f) << "ended in the frame it started";
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(AudioControllerTest, QueriesByTypeInstanceIdAndTag) {
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f, 7);
    AC()->PlaySoundLoop(SOUND_TYPE::washing_wisp, 0.0f, 7);
    AC()->PlaySoundLoop(SOUND_TYPE::washing_wisp, 0.0f, 8);
    AC()->PlaySoundLoop(SOUND_TYPE::autodrying, 0.0f, std::string("tool"));
    struct Case { const char* what; std::size_t count; };
    const Case cases[] = {
        {"ALL id 7", AC()->GetPlaySoundClass(SOUND_TYPE::ALL, 7).size()},
        {"wisp id 8", AC()->GetPlaySoundClass(SOUND_TYPE::washing_wisp, 8).size()},
        {"autowash id 8", AC()->GetPlaySoundClass(SOUND_TYPE::autowash, 8).size()},
        {"any id 7", AC()->GetPlaySoundClass(7).size()},
        {"every effect", AC()->GetPlaySoundClass(SOUND_TYPE::ALL).size()},
        {"NONE is any effect", AC()->GetPlaySoundClass(SOUND_TYPE::NONE).size()},
        {"music", AC()->GetPlaySoundClass(AUDIO_TYPE::music).size()},
        {"everything", AC()->GetPlaySoundClass(AUDIO_TYPE::none).size()},
    };
    // In the order of the cases: id 7 is on autowash and one wisp, id 8 on the other wisp only.
    // The four loops are the effects, and the music makes five.
    const std::size_t expected[] = {2, 1, 0, 2, 4, 4, 1, 5};
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].count, expected[i]) << cases[i].what;

    AC()->StopByInstanceID(7, 0.0f);
    // Stopping id 7 takes two of the four effects, leaving the wisp with id 8 and the tagged
    // autodrying.
    EXPECT_EQ(AC()->GetPlaySoundClass(SOUND_TYPE::ALL).size(), 2u);
    AC()->StopByTag(0.0f, "tool");
    EXPECT_FALSE(AC()->IsSoundPlay(SOUND_TYPE::autodrying));
    EXPECT_TRUE(AC()->IsSoundPlay(SOUND_TYPE::washing_wisp, 8));
    AC()->StopAll();
    EXPECT_TRUE(AC()->GetPlaySoundClass(AUDIO_TYPE::none).empty());
    Step();
    EXPECT_EQ(SourceCount(), 0);
    EXPECT_TRUE(WaitForListSize(0));
}

TEST_F(AudioControllerTest, RegainingFocusResumesPausedSoundsWithoutRestartingAnything) {
    PlaySoundClass* loop = AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    PlaySoundClass* delayed = AC()->PlaySound(SOUND_TYPE::beep, 1.0f);
    StepSeconds(0.5);
    loop->SetPause(true);
    const float pausedAt = loop->AudioSource()->time();
    // At 0.7 s the beep is still inside its 1 s delay, so regaining the focus meets one paused
    // sound and one that has not begun.
    StepSeconds(0.2);
    EXPECT_FALSE(loop->AudioSource()->isPlaying());
    engine::Lifecycle::ApplicationFocus(false);
    EXPECT_TRUE(loop->AudioSource()->isPaused()) << "losing the focus does nothing";
    engine::Lifecycle::ApplicationFocus(true);
    EXPECT_TRUE(loop->AudioSource()->isPlaying());
    // The same clip time as before the pause shows that the loop resumed and did not start over.
    EXPECT_FLOAT_EQ(loop->AudioSource()->time(), pausedAt);
    EXPECT_FALSE(delayed->AudioSource()->isPlaying()) << "a delayed sound is not started early";
}

TEST_F(AudioControllerTest, MissingClipsAndAMissingCatalogueLeaveSilentInstancesThatEndAtOnce) {
    testing_support::LogCapture log;
    engine::Application::SetDataPath(dir.string());  // a package without sounds
    PlaySoundClass* loop = AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.5f);
    ASSERT_NE(loop, nullptr);
    // The 0.5 s fade does not hold the instance back: without a clip it asks for its own
    // destruction within the play call. Callers still get an object and not null.
    EXPECT_TRUE(loop->IsDestroyRequested());
    EXPECT_FALSE(AC()->IsSoundPlay(SOUND_TYPE::autowash));
    EXPECT_EQ(log.CountContaining("Sounds/Effects/autowash not found"), 1);

    // The real package is put back so that the second half fails for want of the catalogue alone.
    engine::Application::SetDataPath(CARWASH_ASSET_DIR);
    engine::Object::Destroy(AudioClipCollector::instance);
    Step();
    ASSERT_EQ(AudioClipCollector::instance, nullptr);
    PlaySoundClass* beep = AC()->PlaySound(SOUND_TYPE::beep);
    ASSERT_NE(beep, nullptr);
    EXPECT_FALSE(AC()->IsSoundPlay(SOUND_TYPE::beep));
    EXPECT_EQ(log.CountContaining("no sound catalogue"), 1);
    Step();
    EXPECT_EQ(SourceCount(), 0);
    EXPECT_TRUE(WaitForListSize(0));
}

TEST_F(AudioControllerTest, PlaySoundAfterTimeWaitsUntilTheLastStartIsOldEnough) {
    EXPECT_NE(AC()->PlaySoundAfterTime(SOUND_TYPE::washing_wisp, 0.5f), nullptr);
    StepSeconds(0.3);
    // Only 0.3 s have passed since the last start, less than the 0.5 s asked for. After another
    // 0.3 s the age is 0.6 s and a second instance starts beside the first.
    EXPECT_EQ(AC()->PlaySoundAfterTime(SOUND_TYPE::washing_wisp, 0.5f), nullptr);
    StepSeconds(0.3);
    EXPECT_NE(AC()->PlaySoundAfterTime(SOUND_TYPE::washing_wisp, 0.5f), nullptr);
    EXPECT_EQ(AC()->GetPlaySoundClass(SOUND_TYPE::washing_wisp).size(), 2u);
    // A sound still waiting for its delay also blocks the request, however short the time asked
    // for.
    AC()->PlaySound(SOUND_TYPE::beep, 2.0f);
    EXPECT_EQ(AC()->PlaySoundAfterTime(SOUND_TYPE::beep, 0.1f), nullptr) << "one is about to start";
}

TEST_F(AudioControllerTest, SceneLoadEndsEverySoundAndTheNextControllerReadsThePanelAgain) {
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
    tavik::setting::TavikSetting::SetMusic(false);  // the parent switches music off in the panel
    // The scene's builder makes a fresh catalogue, since the old one goes with the old scene and
    // the music below needs a clip.
    engine::SceneManager::RegisterScene(77, "AudioTest", [this] { MakeCatalogue(true, false); });
    engine::SceneManager::LoadScene(77);
    Step();
    // Checked before AC() is used again, because that call brings up the next controller.
    EXPECT_EQ(AudioController::instance, nullptr);
    EXPECT_EQ(engine::AudioSystem::sourceCount(), 0);

    ASSERT_NE(AC(), nullptr);
    EXPECT_FALSE(ConfigMain::isPlayMusic);
    EXPECT_TRUE(ConfigMain::isPlaySfx);
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    const auto music = AC()->GetPlaySoundClass(MUSIC_TYPE::ALL);
    ASSERT_EQ(music.size(), 1u);
    // Music that is switched off is still created and plays at volume 0, unlike under the
    // controller's lock, where nothing is created.
    EXPECT_FLOAT_EQ(music.front()->GetVolumeKoeff("IsPlayMusic"), 0.0f);
    EXPECT_FLOAT_EQ(music.front()->AudioSource()->volume(), 0.0f);
    EXPECT_TRUE(music.front()->AudioSource()->isPlaying());
}

}  // namespace
