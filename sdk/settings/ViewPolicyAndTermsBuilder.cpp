#include "sdk/settings/ViewPolicyAndTermsBuilder.h"

#include "engine/physics/BoxCollider2D.h"
#include "sdk/settings/SettingsParts.h"
#include "sdk/settings/ViewPolicyAndTerms.h"

namespace tavik::setting {
namespace {

using P = SettingsParts;

// Layout, world units; the body's origin is the top of the screen when the panel is up, and the body moves
// up and down as the text scrolls. The exit stays at the top right, beside the title.
constexpr float kRootZ = -1.0f;
constexpr float kSheetSize = 6.0f;  // covers the widest screen
const engine::Color kSheet = engine::Color::FromBytes(0xF4, 0xFB, 0xFF);
constexpr float kTitleY = -0.24f;
constexpr float kTitleHeight = 0.1f;
constexpr float kTextTop = -0.46f;
constexpr float kLineHeight = 0.062f;
constexpr float kLinkHeight = 0.075f;
const engine::Color kLink = engine::Color::FromBytes(0x3A, 0x86, 0xFF);
constexpr float kExitY = -0.24f;

constexpr int kOrder = 100;

}  // namespace

ViewPolicyAndTerms* ViewPolicyAndTermsBuilder::Build() {
    auto* view = P::Overlay<ViewPolicyAndTerms>("ViewPolicyAndTerms", kRootZ, 0.0f, kOrder);
    engine::Transform* panel = view->mh_trans.get();
    engine::Transform* body = view->mh_transBody.get();

    // The sheet stays while the text moves; a drag anywhere on it scrolls.
    engine::SpriteRenderer* sheet = P::Solid(panel, {0.0f, AViewOthers::kHiddenY, -0.05f}, {kSheetSize, 2.0f}, kSheet, kOrder + 1);
    sheet->gameObject()->AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.SetSize({1.0f, 1.0f}); });
    sheet->gameObject()->AddComponent<Button>([](Button& b) { b.me_buttonType = EButtonType::ScrollMoving; });

    view->mh_textTitle = P::Text(body, "", {0.0f, kTitleY, 0.0f}, kTitleHeight, P::kInk, kOrder + 10);
    engine::GameObject* textArea = P::Node("Text", body, {0.0f, kTextTop, 0.0f});
    view->mh_textScroll = textArea->AddComponent<RichText>([](RichText& t) {
        t.m_lineHeight = kLineHeight;
        t.m_color = P::kInk;
        t.m_headingColor = engine::Color::FromBytes(0x6B, 0x3D, 0xB8);
        t.m_sortingOrder = kOrder + 10;
    });
    engine::TextRenderer* link = P::Text(textArea->transform(), "", {0.0f, 0.0f, -0.1f}, kLinkHeight, kLink, kOrder + 10);
    view->mh_transScrollLink = link->transform();
    view->mh_textScrollLink = link;
    view->mh_colScrollLink = link->gameObject()->AddComponent<engine::BoxCollider2D>();
    link->gameObject()->AddComponent<Button>([](Button& b) { b.me_buttonType = EButtonType::ToLinkPolicyAndTerms; });

    P::OverlayExit(*view, false, kExitY, kOrder + 20);
    return view;
}

}  // namespace tavik::setting
