/*
 * Checks that the menu's single sound switch in ConfigGames and the two panel switches in
 * TavikSetting agree, and that the controller's sounds follow them. The tests set a switch, play
 * through the controller and read the volume of the AudioSource behind a listed sound. A catalogue
 * has to be in the scene before anything plays, so a test that replaces the runner makes a new one
 * first.
 */
#include "sdk/settings/TavikSetting.h"

#include "tests/game/presentation/AudioScene.h"

using namespace game;
using tavik::setting::TavikSetting;

namespace {

using AudioSwitchesTest = AudioScene;

float Volume(const engine::Ref<PlaySoundClass>& psc) { return psc->AudioSource()->volume(); }

// What a parent set in the settings panel holds from the first sound of the game on, and the menu's
// one sound switch shows sound as on while either of the panel's switches is.
TEST_F(AudioSwitchesTest, PanelSwitchesGovernFromTheFirstSoundAndTheMenuSwitchAgrees) {
    // The two mixed cases matter most: they would catch a switch wired to the wrong kind of sound.
    struct Case { bool music, sound; };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        // A new runner and reset switches give each case a first sound of its own; otherwise the
        // previous case's controller would still be playing.
        runner = std::make_unique<engine::HeadlessRunner>(320, 240, kFrame);
        ResetSwitches();
        MakeCatalogue(true, false);
        TavikSetting::SetMusic(c.music);
        TavikSetting::SetSound(c.sound);

        AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);  // the first music of the process
        AC()->PlaySoundLoop(SOUND_TYPE::autowash, 0.0f);
        const std::string name = std::string("music ") + (c.music ? "on" : "off") + ", sound " + (c.sound ? "on" : "off");
        EXPECT_FLOAT_EQ(Volume(AC()->GetPlaySoundClass(MUSIC_TYPE::ALL).front()), c.music ? 1.0f : 0.0f) << name;
        EXPECT_FLOAT_EQ(Volume(AC()->GetPlaySoundClass(SOUND_TYPE::ALL).front()), c.sound ? 1.0f : 0.0f) << name;
        EXPECT_EQ(ConfigGames::IsSound(), c.music || c.sound) << name;
        EXPECT_EQ(TavikSetting::GetMusic(), c.music) << name << ": reading does not change the panel";
        EXPECT_EQ(TavikSetting::GetSound(), c.sound) << name;
    }
}

TEST_F(AudioSwitchesTest, MenuSwitchOffAndOnWhileSoundsPlayMutesAndRestoresThemInPlace) {
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    AC()->PlaySoundLoop(SOUND_TYPE::car_move, 0.0f, 4);
    // Half volume, so that switching back on has to bring back 0.5 and not simply 1.
    AC()->SetSoundVolume(SOUND_TYPE::car_move, "move_update", 0.5f, 4);
    // The same two entries are kept throughout, so a sound that was stopped and started anew would
    // not pass for a muted one.
    const auto music = AC()->GetPlaySoundClass(MUSIC_TYPE::ALL).front();
    const auto car = AC()->GetPlaySoundClass(SOUND_TYPE::car_move).front();
    StepSeconds(0.5);

    ConfigGames::SetIsSound(false);
    EXPECT_FLOAT_EQ(Volume(music), 0.0f);
    EXPECT_FLOAT_EQ(Volume(car), 0.0f);
    EXPECT_TRUE(music->AudioSource()->isPlaying() && car->AudioSource()->isPlaying());
    EXPECT_FALSE(TavikSetting::GetMusic()) << "the panel shows what the menu chose";
    EXPECT_FALSE(TavikSetting::GetSound());
    const auto quiet = AC()->PlaySound(SOUND_TYPE::beep);
    EXPECT_FLOAT_EQ(quiet->AudioSource()->volume(), 0.0f) << "new effects start silent";

    StepSeconds(0.2);
    const float musicTime = music->AudioSource()->time();
    ConfigGames::SetIsSound(true);
    EXPECT_FLOAT_EQ(Volume(music), 1.0f);
    EXPECT_FLOAT_EQ(Volume(car), 0.5f);
    EXPECT_FLOAT_EQ(music->AudioSource()->time(), musicTime) << "not restarted";
    EXPECT_TRUE(TavikSetting::GetMusic() && TavikSetting::GetSound());
    // The default of -1 tells a stored 1 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isSound", -1), 1);
}

// The menu of a freshly loaded game scene may be toggled before anything has played in it.
TEST_F(AudioSwitchesTest, MenuSwitchReachesThePanelWhileNoControllerExists) {
    // Brings a controller into being, so that replacing the runner has one to take away.
    AC();
    runner = std::make_unique<engine::HeadlessRunner>(320, 240, kFrame);
    ASSERT_EQ(AudioController::instance, nullptr);
    ConfigGames::SetIsSound(false);
    EXPECT_FALSE(TavikSetting::GetMusic());
    EXPECT_FALSE(TavikSetting::GetSound());

    MakeCatalogue(true, false);
    AC()->PlayMusic(MUSIC_TYPE::MUSIC_BACK, 0.0f);
    EXPECT_FLOAT_EQ(Volume(AC()->GetPlaySoundClass(MUSIC_TYPE::ALL).front()), 0.0f);
    EXPECT_FALSE(ConfigGames::IsSound());
}

}  // namespace
