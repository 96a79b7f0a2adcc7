#include "engine/core/EngineContext.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/config/ConfigGames.h"
#include "game/config/ConfigMain.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace game;
using engine::PlayerPrefs;

namespace {

// A store of its own per test, and the static switches as a new process finds them.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Open(path);
        NewProcess();
    }
    void TearDown() override {
        NewProcess();
        engine::EngineContext::Reset();
    }
    // Forgets everything held in memory, as a restart of the game does.
    static void NewProcess() {
        ConfigMain::isSound = ConfigMain::isPlayMusic = ConfigMain::isPlayVoice = ConfigMain::isPlaySfx = true;
        ConfigMain::isInit = false;
        ConfigMain::OnConfigMain_PlayMusicChanged = nullptr;
        ConfigMain::OnConfigMain_PlaySfxChanged = nullptr;
        ConfigGames::selectedCarID = 1;
        ConfigGames::isSound = true;
        ConfigGames::prevPlayCarID = 1;
        ConfigGames::isInit = false;
    }
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(path);
        NewProcess();
    }

    testing_support::TempDir m_temp{"config"};
    const std::filesystem::path dir = m_temp.path();
    const std::string path = m_temp.File("prefs.sqlite");
};

TEST_F(ConfigTest, AFreshInstallHasSoundOnAndTheFirstCar) {
    EXPECT_TRUE(ConfigMain::IsSound());
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
    EXPECT_TRUE(ConfigMain::IsPlaySfx());
    EXPECT_TRUE(ConfigGames::IsSound());
    EXPECT_EQ(ConfigGames::PrevPlayCarID(), 1);
    EXPECT_EQ(ConfigMain::CurrentLanguage(), "en");
}

TEST_F(ConfigTest, MenuSwitchStoresItselfAndPushesDownToEveryKindOfSound) {
    std::vector<std::string> heard;
    ConfigMain::OnConfigMain_PlayMusicChanged = [&](bool on) { heard.push_back(std::string("music ") + (on ? "on" : "off")); };
    ConfigMain::OnConfigMain_PlaySfxChanged = [&](bool on) { heard.push_back(std::string("sfx ") + (on ? "on" : "off")); };

    ConfigGames::SetIsSound(false);
    EXPECT_EQ(PlayerPrefs::GetInt("isSound", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());  // saved at once
    EXPECT_FALSE(ConfigMain::isPlayMusic);
    EXPECT_FALSE(ConfigMain::isPlaySfx);
    EXPECT_FALSE(ConfigMain::isPlayVoice);

    ConfigGames::SetIsSound(true);
    EXPECT_EQ(PlayerPrefs::GetInt("isSound", -1), 1);
    EXPECT_TRUE(ConfigMain::isPlayMusic && ConfigMain::isPlaySfx && ConfigMain::isPlayVoice);
    const std::vector<std::string> expected = {"sfx off", "music off", "sfx on", "music on"};
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsSound"));  // the two keys differ in case and stay apart
}

TEST_F(ConfigTest, StoredMenuSwitchIsReadOnFirstUseButNotPushedDown) {
    PlayerPrefs::SetInt("isSound", 0);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(ConfigGames::IsSound());
    EXPECT_TRUE(ConfigMain::isPlayMusic);
    EXPECT_TRUE(ConfigMain::isPlaySfx);
}

// The master switch is read on the first music of a process; it must not override the music and
// effect switches that the settings panel has put in place by then.
TEST_F(ConfigTest, FirstReadOfTheMasterSwitchLeavesMusicAndEffectsAlone) {
    int calls = 0;
    ConfigMain::OnConfigMain_PlayMusicChanged = [&](bool) { ++calls; };
    ConfigMain::SetIsPlayMusic(false);  // as the panel's switch would
    ConfigMain::SetIsPlaySfx(false);
    calls = 0;
    EXPECT_FALSE(ConfigMain::IsPlayMusic());  // first read: the lazy initialisation runs here
    EXPECT_FALSE(ConfigMain::IsPlaySfx());
    EXPECT_TRUE(ConfigMain::IsSound());
    EXPECT_EQ(calls, 0);

    ConfigMain::SetIsSound(true);  // setting it does push down, and stores
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
    EXPECT_TRUE(ConfigMain::IsPlaySfx());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsSound", -1), 1);
}

TEST_F(ConfigTest, LastCarIsReadBackAtOnceAndAfterARestart) {
    ConfigGames::SetPrevPlayCarID(7);
    EXPECT_EQ(ConfigGames::PrevPlayCarID(), 7);
    Reopen();
    EXPECT_EQ(ConfigGames::PrevPlayCarID(), 7);
    EXPECT_EQ(ConfigGames::selectedCarID, 1);  // the menu's choice is not stored
}

TEST_F(ConfigTest, GenericValuesAreSavedAtOnce) {
    ConfigMain::SetInt("someInt", 42);
    ConfigMain::SetFloat("someFloat", 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
    Reopen();
    EXPECT_EQ(ConfigMain::GetInt("someInt", 0), 42);
    EXPECT_FLOAT_EQ(ConfigMain::GetFloat("someFloat", 0.0f), 0.25f);
    EXPECT_EQ(ConfigMain::GetInt("absent", -3), -3);
}

}  // namespace
