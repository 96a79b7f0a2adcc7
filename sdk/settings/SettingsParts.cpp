/*
 * Builds the panel's scene objects from a few small steps: Node creates and places an object, and
 * Text, Picture and Solid add a renderer to it, while plates and cards go through SlicedPanel.
 * OverlayFrame creates an overlay's background, panel and body and stores them in the view, whose
 * slides then move and fade them. It has to run before OverlayExit, which hangs its button under
 * the stored panel.
 */
#include "sdk/settings/SettingsParts.h"

#include "engine/render/Texture2D.h"
#include "sdk/settings/AViewOthers.h"
#include "sdk/settings/SettingsPicture.h"
#include "sdk/settings/SlicedPanel.h"
#include "sdk/settings/Stick.h"

namespace tavik::setting {
namespace {

constexpr float kCardCorner = 0.12f;
constexpr float kIconPart = 0.62f;       // of the plate's side
constexpr float kLabelGap = 0.06f;       // between a plate and its label
constexpr float kFonSize = 6.0f;         // wider than the widest screen
constexpr float kExitFromEdge = 0.26f;
// The alpha of 150 out of 255, about 0.59, is the shade at full strength; SetFonAlpha fades the
// renderer's colour on top, so 0.5 there gives about 0.29.
const engine::Color kFon = engine::Color::FromBytes(0x2E, 0x2A, 0x45, 150);

}  // namespace

engine::GameObject* SettingsParts::Node(const std::string& name, engine::Transform* parent, engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

engine::TextRenderer* SettingsParts::Text(engine::Transform* parent, const std::string& text, engine::Vector3 position,
                                          float height, engine::Color color, int order) {
    return Node("Text", parent, position)->AddComponent<engine::TextRenderer>([&](engine::TextRenderer& t) {
        t.SetText(text);
        t.SetLineHeight(height);
        t.SetColor(color);
        t.SetSortingOrder(order);
    });
}

engine::SpriteRenderer* SettingsParts::Picture(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                               int order, float width) {
    auto* sr = Node(name, parent, position)->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.SetSortingOrder(order);
    });
    auto sprite = SettingsPicture::Load(name);
    // Without a width the object's scale is left alone, so the size follows from kPixelsPerUnit:
    // 270 pixels are 0.5 units.
    if (width > 0.0f) SettingsPicture::Show(sr, std::move(sprite), width);
    else sr->SetSprite(std::move(sprite));
    return sr;
}

engine::SpriteRenderer* SettingsParts::Solid(engine::Transform* parent, engine::Vector3 position, engine::Vector2 size,
                                             engine::Color color, int order) {
    engine::GameObject* go = Node("Solid", parent, position);
    // The sprite is one unit square, so the scale is the size; whatever hangs on this object is
    // scaled with it.
    go->transform()->SetLocalScale({size.x, size.y, 1.0f});
    return go->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.SetSprite(engine::Sprite::Solid(color, 1.0f));
        s.SetSortingOrder(order);
    });
}

engine::GameObject* SettingsParts::Plate(engine::Transform* parent, const std::string& colour, engine::Vector3 position,
                                         engine::Vector2 size, int order, float corner) {
    // The colour selects a picture, "blue" giving settings/plate_blue; it is not a tint.
    return SlicedPanel::Build(parent, position, {"settings/plate_" + colour, size, corner, order, engine::Color::white()});
}

engine::GameObject* SettingsParts::Card(engine::Transform* parent, engine::Vector3 position, engine::Vector2 size, int order) {
    return SlicedPanel::Build(parent, position, {"settings/card", size, kCardCorner, order, engine::Color::white()});
}

void SettingsParts::AddIconLook(engine::Transform* button, const std::string& colour, const std::string& icon,
                                const std::string& label, int order, float size) {
    // With size 0.38 the icon is 0.62 * 0.38, about 0.24, wide and the label's centre lies at
    // -0.19 - 0.06 = -0.25. Both use order + 1 to be drawn over the plate.
    Plate(button, colour, {0.0f, 0.0f, 0.0f}, {size, size}, order);
    if (!icon.empty()) Picture(button, icon, {0.0f, 0.01f * size, 0.0f}, order + 1, kIconPart * size);
    if (!label.empty()) Text(button, label, {0.0f, -size / 2.0f - kLabelGap, 0.0f}, kLabelHeight, kInk, order + 1);
}

void SettingsParts::OverlayFrame(AViewOthers& view, float bodyY, int order) {
    engine::Transform* root = view.transform();
    // The one-unit collider below sits on this scaled object, so it covers 6 by 6 units like the
    // shade itself.
    engine::SpriteRenderer* fon = Solid(root, {0.0f, 0.0f, 0.0f}, {kFonSize, kFonSize}, kFon, order);
    // The catcher is as big as the screen whatever its shape: nothing behind the overlay gets a touch.
    auto* catcher = fon->gameObject()->AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.SetSize({1.0f, 1.0f}); });
    // Starts at the hidden height, where SlideUp also puts it; the body and the exit button are
    // below it in the tree and so move with it.
    engine::GameObject* panel = Node("Panel", root, {0.0f, AViewOthers::kHiddenY, -0.1f});
    engine::GameObject* body = Node("Body", panel->transform(), {0.0f, bodyY, -0.1f});
    view.mh_objFon = fon->gameObject();
    view.mh_sprFon = fon;
    view.mh_colFon = catcher;
    view.mh_trans = panel->transform();
    view.mh_transBody = body->transform();
    // Refers to the same node as mh_transBody.
    view.mh_transBodyF = body->transform();
}

engine::GameObject* SettingsParts::OverlayExit(AViewOthers& view, bool left, float y, int order) {
    engine::GameObject* edge = Node("ExitEdge", view.mh_trans.get(), {0.0f, y, -0.2f});
    edge->AddComponent<Stick>([&](Stick& s) { s.me_anchor = left ? Stick::kMiddleLeft : 0; });
    // The offset points inwards from the edge node: +0.26 at the left, -0.26 at the right.
    auto* exit = IconButton<Button>("Exit", edge->transform(), {left ? kExitFromEdge : -kExitFromEdge, 0.0f, 0.0f},
                                    EButtonType::Exit, "red", "icon_close", "", order);
    exit->gameObject()->SetActive(false);  // shown once the panel is up
    view.mh_objButExit = exit->gameObject();
    view.mh_transButExitParent = edge->transform();
    return exit->gameObject();
}

}  // namespace tavik::setting
