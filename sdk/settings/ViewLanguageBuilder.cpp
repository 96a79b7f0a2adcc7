#include "sdk/settings/ViewLanguageBuilder.h"

#include "sdk/settings/SettingsParts.h"
#include "sdk/settings/ViewLanguage.h"

namespace tavik::setting {
namespace {

using P = SettingsParts;

// Layout, world units; the body's origin is the top of the screen when the panel is up, and the language
// buttons hang below it in two columns (their places are the list's own).
constexpr float kRootZ = -2.0f;
constexpr float kBodyWidth = 2.3f;
constexpr engine::Vector3 kCard{0.0f, -0.93f, 0.05f};
constexpr engine::Vector2 kCardSize{kBodyWidth, 1.58f};
constexpr float kTitleY = -0.27f;
constexpr float kTitleHeight = 0.1f;
constexpr float kExitY = -0.24f;
constexpr float kTallBodyY = -0.32f;
constexpr engine::Vector2 kButtonSize{1.0f, 0.23f};
constexpr float kFlagX = -0.36f;
constexpr float kFlagWidth = 0.2f;
constexpr float kNameLeft = -0.2f;
constexpr float kNameHeight = 0.085f;

constexpr int kOrder = 200;

// The template of one language button: a plate with the flag on the left and the name beside it. The
// name is placed once it is known, left-aligned after the flag.
ButtonLanguage* LanguageButton(engine::Transform* parent) {
    auto* button = P::MakeButton<ButtonLanguage>("Language", parent, {0.0f, 0.0f, 0.0f}, EButtonType::Language, kButtonSize);
    button->mh_sprBG = P::Plate(button->transform(), "white", {0.0f, 0.0f, 0.0f}, kButtonSize, kOrder + 10);
    button->mh_sprFlag = P::Node("Flag", button->transform(), {kFlagX, 0.0f, -0.01f})
                             ->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.SetSortingOrder(kOrder + 11); });
    button->m_flagWidth = kFlagWidth;
    button->m_nameLeft = kNameLeft;
    button->m_textName = P::Text(button->transform(), "", {kNameLeft, 0.0f, -0.01f}, kNameHeight, engine::Color::white(), kOrder + 11);
    return button;
}

}  // namespace

ViewLanguage* ViewLanguageBuilder::Build() {
    auto* view = P::Overlay<ViewLanguage>("ViewLanguage", kRootZ, 0.0f, kOrder);
    view->m_widthBodyF = kBodyWidth;
    view->m_tallBodyY = kTallBodyY;
    engine::Transform* body = view->mh_transBody.get();
    P::Card(body, kCard, kCardSize, kOrder + 1);
    P::Text(body, "Language", {0.0f, kTitleY, 0.0f}, kTitleHeight, P::kInk, kOrder + 10);
    view->mc_buttonLanguageOR = LanguageButton;
    P::OverlayExit(*view, true, kExitY, kOrder + 10);
    return view;
}

}  // namespace tavik::setting
