/*
 * Taps the sound toggle and checks that its picture, the game's sound switch, the stored value and
 * the settings panel's switches change together. MakeToggle builds the button through the
 * ButtonScene fixture with both pictures in place before it is initialised, since that is when it
 * first chooses one. Pictures are compared as pointers, so blank textures are enough to tell them
 * apart.
 */
#include "ButtonScene.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/config/ConfigGames.h"
#include "game/input/ButtonSound.h"
#include "game/presentation/AudioController.h"
#include "sdk/settings/TavikSetting.h"

using namespace button_test;
using tavik::setting::TavikSetting;

namespace {

class ButtonSoundTest : public ButtonScene {
protected:
    Button& MakeToggle() {
        // With no press animation the click comes on release, and no scale has to settle between
        // taps.
        return Make<game::ButtonSound>({.at = kAt, .press = false}, [&](game::ButtonSound& b) {
            b._spriteRenderer = b.gameObject()->AddComponent<engine::SpriteRenderer>();
            b._spriteOn = on;
            b._spriteOff = off;
        });
    }
    // Valid only for buttons made by MakeToggle, whose component is a ButtonSound.
    game::ButtonSound* Toggle(Button& b) const { return static_cast<game::ButtonSound*>(b.button); }

    static constexpr engine::Vector2 kAt{0.0f, 0.0f};
    std::shared_ptr<engine::Sprite> on = Picture("on");
    std::shared_ptr<engine::Sprite> off = Picture("off");

private:
    static std::shared_ptr<engine::Sprite> Picture(const char* name) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
        sprite->SetName(name);
        return sprite;
    }
};

TEST_F(ButtonSoundTest, EachTapRequestsTheTapSoundThenFlipsAndStoresTheSwitch) {
    Button& b = MakeToggle();
    EXPECT_EQ(Toggle(b)->_spriteRenderer->sprite(), on);

    Tap(kAt);
    // The sound is asked for while the switch is still on; the tap that mutes the game is
    // therefore heard as well.
    EXPECT_EQ(b.tapSoundsAtClick, 1u);
    EXPECT_FALSE(game::ConfigGames::IsSound());
    EXPECT_EQ(Toggle(b)->_spriteRenderer->sprite(), off);
    // The default of -1 tells a key that was not written from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isSound", -1), 0) << "stored at once";
    EXPECT_FALSE(TavikSetting::GetMusic()) << "the settings panel's switches follow";
    EXPECT_FALSE(TavikSetting::GetSound());

    Tap(kAt);
    EXPECT_EQ(b.clicks, 2);
    EXPECT_TRUE(game::ConfigGames::IsSound());
    EXPECT_EQ(Toggle(b)->_spriteRenderer->sprite(), on);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isSound", -1), 1);
    EXPECT_TRUE(TavikSetting::GetMusic() && TavikSetting::GetSound());
}

TEST_F(ButtonSoundTest, ShowsTheSwitchAsItIsWhenInitialised) {
    // As a player left it; the audio controller takes the stored switches in when the scene starts.
    TavikSetting::SetMusic(false);
    TavikSetting::SetSound(false);
    // Has to come before MakeToggle: the button reads the game's switch when it is initialised,
    // and the controller is what carries the two settings over to it.
    game::AudioController::Instance();
    Button& b = MakeToggle();
    EXPECT_EQ(Toggle(b)->_spriteRenderer->sprite(), off);
    Tap(kAt);
    EXPECT_TRUE(game::ConfigGames::IsSound());
    EXPECT_EQ(Toggle(b)->_spriteRenderer->sprite(), on);
    EXPECT_TRUE(TavikSetting::GetMusic() && TavikSetting::GetSound());
}

}  // namespace
