/*
 * Builds the node tree of the main settings view in code and returns the component that runs it.
 * Build makes a root with a body under it, fills the body with the title, the card, two switches
 * and the other buttons, and hangs the exit beside the body rather than in it. Buttons are told
 * apart by the EButtonType they carry. The view component comes last, because its fields point at
 * nodes made earlier; the three overlays are passed in and stored as given.
 */
#include "sdk/settings/ViewMainBuilder.h"

#include "engine/tween/AnimationCurve.h"
#include "sdk/settings/ButtonAudio.h"
#include "sdk/settings/SettingsParts.h"
#include "sdk/settings/SlicedPanel.h"
#include "sdk/settings/Stick.h"
#include "sdk/settings/ViewLanguage.h"
#include "sdk/settings/ViewMain.h"
#include "sdk/settings/ViewParentControl.h"
#include "sdk/settings/ViewPolicyAndTerms.h"

namespace tavik::setting {
namespace {

using P = SettingsParts;

// Layout, world units (the screen is 2 high, the body's origin at its centre). Three rows on a card: the
// two switches, then language, privacy and terms, then more games and the site.
constexpr float kBodyWidth = 2.0f;
constexpr engine::Vector3 kCard{0.0f, -0.1f, 0.05f};
constexpr engine::Vector2 kCardSize{kBodyWidth, 1.62f};
constexpr float kTitleY = 0.84f;
constexpr float kTitleHeight = 0.12f;
// The rows step down by an equal 0.48: 0.43, then -0.05, then -0.53.
constexpr float kSwitchRowY = 0.43f;
constexpr float kSwitchX = 0.47f;
constexpr float kRow2Y = -0.05f;
constexpr float kRow2X = 0.62f;
constexpr float kRow3Y = -0.53f;
constexpr float kRow3X = 0.31f;
constexpr float kExitY = 0.76f;
constexpr float kExitFromEdge = 0.26f;
// A switch item: an icon plate, and to its right the switch itself (drawn at kSwitchScale).
constexpr float kSwitchIconX = -0.2f;
constexpr float kSwitchTrackX = 0.23f;
constexpr float kSwitchScale = 2.0f;
// In the switch's own units: at a scale of 2 the track is drawn 0.42 wide and 0.2 high.
constexpr engine::Vector2 kTrackSize{0.21f, 0.1f};
constexpr float kKnobWidth = 0.09f;
// Centred at 0.47 to either side and 0.86 wide, the touch areas begin 0.04 from the middle, which
// leaves a gap of 0.08 so that one tap can't fall on both switches.
constexpr engine::Vector2 kSwitchTouch{0.86f, P::kDisc};
constexpr float kFlagPart = 0.72f;  // of the language plate

constexpr int kCardOrder = 0;
constexpr int kButtonOrder = 10;

// The press: a quick squeeze, a small overshoot, back to size.
engine::AnimationCurve PressCurve() {
    // A key holds the time, the scale and two slopes. The slopes are zero, so the curve turns
    // smoothly at 0.86 and 1.06, and the last key is 1 so that a press leaves the size as it was.
    return engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.35f, 0.86f, 0.0f, 0.0f}, {0.75f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// The icon and the switch hang under one button, so a tap on either works the switch. The track
// and the knob are handed to the button through its fields; the knob starts in the middle, as no
// on or off state is known here.
ButtonAudio* SwitchButton(engine::Transform* body, float x, EButtonType type, const std::string& colour,
                          const std::string& icon, const std::string& label) {
    auto* button = P::MakeButton<ButtonAudio>(label, body, {x, kSwitchRowY, 0.0f}, type, kSwitchTouch);
    P::AddIconLook(P::Node("Icon", button->transform(), {kSwitchIconX, 0.0f, 0.0f})->transform(), colour, icon, label,
                   kButtonOrder, P::kDisc);
    engine::GameObject* sw = P::Node("Switch", button->transform(), {kSwitchTrackX, 0.0f, 0.0f});
    sw->transform()->SetLocalScale({kSwitchScale, kSwitchScale, 1.0f});
    button->mh_sprBg = P::Plate(sw->transform(), "white", {0.0f, 0.0f, 0.0f}, kTrackSize, kButtonOrder, kTrackSize.y / 2.0f);
    // One order above the track, or the knob could vanish behind it.
    button->mh_transPoint = P::Picture(sw->transform(), "knob", {0.0f, 0.0f, 0.0f}, kButtonOrder + 1, kKnobWidth)->transform();
    return button;
}

}  // namespace

ViewMain* ViewMainBuilder::Build(ViewParentControl* gate, ViewPolicyAndTerms* policy, ViewLanguage* language) {
    engine::GameObject* root = engine::GameObject::Create("ViewMain");
    engine::GameObject* body = P::Node("Body", root->transform(), {0.0f, 0.0f, 0.0f});
    engine::Transform* b = body->transform();

    P::Text(b, "Settings", {0.0f, kTitleY, 0.0f}, kTitleHeight, P::kInk, kButtonOrder);
    P::Card(b, kCard, kCardSize, kCardOrder);

    ButtonAudio* music = SwitchButton(b, -kSwitchX, EButtonType::Music, "purple", "icon_music", "Music");
    ButtonAudio* sound = SwitchButton(b, kSwitchX, EButtonType::Sound, "pink", "icon_sound", "Sound");

    // The icon name is empty because the flag made next takes its place; the button is kept in a
    // variable because the view needs its node.
    auto* lang = P::IconButton<Button>("Language", b, {-kRow2X, kRow2Y, 0.0f}, EButtonType::Language, "white", "", "Language",
                                       kButtonOrder);
    // Starts without a sprite; the view gets this renderer below and can set the flag of the
    // current language on it.
    engine::SpriteRenderer* flag = P::Node("Flag", lang->transform(), {0.0f, 0.0f, 0.0f})
                                       ->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.SetSortingOrder(kButtonOrder + 1); });
    P::IconButton<Button>("Privacy", b, {0.0f, kRow2Y, 0.0f}, EButtonType::Privacy, "blue", "icon_privacy", "Privacy", kButtonOrder);
    P::IconButton<Button>("Terms", b, {kRow2X, kRow2Y, 0.0f}, EButtonType::Terms, "blue", "icon_terms", "Terms", kButtonOrder);
    P::IconButton<Button>("MoreGames", b, {-kRow3X, kRow3Y, 0.0f}, EButtonType::MoreGame, "orange", "icon_games", "More games",
                          kButtonOrder);
    P::IconButton<Button>("Site", b, {kRow3X, kRow3Y, 0.0f}, EButtonType::GoToSite, "green", "icon_site", "Our site", kButtonOrder);

    // The way back to the game, against the left screen edge: no label, as on every screen of the game.
    engine::GameObject* exitParent = P::Node("ExitParent", root->transform(), {0.0f, kExitY, 0.0f});
    exitParent->AddComponent<Stick>([](Stick& s) { s.me_anchor = Stick::kMiddleLeft; });
    // The offset is on a child, so the stuck node can follow the screen edge while the exit keeps
    // its 0.26 distance from it.
    engine::GameObject* exitEdge = P::Node("ExitEdge", exitParent->transform(), {kExitFromEdge, 0.0f, 0.0f});
    P::IconButton<Button>("Exit", exitEdge->transform(), {0.0f, 0.0f, 0.0f}, EButtonType::Exit, "red", "icon_back", "", kButtonOrder);

    // The lambda captures the locals by reference, so it is valid only while Build is running and
    // must not be kept for later.
    return root->AddComponent<ViewMain>([&](ViewMain& v) {
        v.mh_transBodyF = b;
        v.m_widthBodyF = kBodyWidth;
        v.mc_parentControl = gate;
        v.mc_policyAndTerms = policy;
        v.mc_language = language;
        v.mh_transButExitParent = exitParent->transform();
        v.mh_transLanguage = lang->gameObject();
        v.mh_sprLaguage = flag;
        v.m_flagWidth = kFlagPart * P::kDisc;
        v.mc_butMusic = music;
        v.mc_butSound = sound;
        v.mac_click = PressCurve();
    });
}

}  // namespace tavik::setting
