#include "sdk/settings/SlicedPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>

namespace tavik::setting {
namespace {

// The picture is cut at a quarter of its side: corner, edge, corner, in both directions.
constexpr float kCornerPart = 0.25f;

}  // namespace

engine::GameObject* SlicedPanel::Build(engine::Transform* parent, engine::Vector3 position, const Look& look) {
    engine::GameObject* panel = engine::GameObject::Create("Panel", parent);
    panel->transform()->SetLocalPosition(position);
    const auto texture = engine::Resources::LoadTexture(look.picture);
    if (!texture) return panel;
    const float side = static_cast<float>(std::min(texture->width(), texture->height()));
    const float cornerPx = side * kCornerPart;
    const float ppu = cornerPx / look.corner;
    // Texture pixels and world sizes of the three columns (and rows): corner, stretched middle, corner.
    const std::array<float, 3> px = {cornerPx, side - 2.0f * cornerPx, cornerPx};
    const std::array<float, 3> startPx = {0.0f, cornerPx, side - cornerPx};
    const float middleW = std::max(look.size.x - 2.0f * look.corner, 0.0f);
    const float middleH = std::max(look.size.y - 2.0f * look.corner, 0.0f);
    const std::array<float, 3> w = {look.corner, middleW, look.corner};
    const std::array<float, 3> h = {look.corner, middleH, look.corner};
    float y = -look.size.y / 2.0f;  // rows from the bottom, as texture rectangles count
    for (int row = 0; row < 3; ++row) {
        float x = -look.size.x / 2.0f;
        for (int col = 0; col < 3; ++col) {
            const engine::Rect rect(startPx[col], startPx[row], px[col], px[row]);
            auto sprite = engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, ppu);
            engine::GameObject* piece = engine::GameObject::Create("Piece", panel->transform());
            // A stretched piece is scaled from its natural world size to the size it must cover.
            const float sx = px[col] > 0.0f ? w[col] / (px[col] / ppu) : 0.0f;
            const float sy = px[row] > 0.0f ? h[row] / (px[row] / ppu) : 0.0f;
            piece->transform()->SetLocalPosition({x + w[col] / 2.0f, y + h[row] / 2.0f, 0.0f});
            piece->transform()->SetLocalScale({sx, sy, 1.0f});
            piece->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& sr) {
                sr.SetSprite(sprite);
                sr.SetSortingOrder(look.sortingOrder);
                sr.SetColor(look.color);
            });
            x += w[col];
        }
        y += h[row];
    }
    return panel;
}

void SlicedPanel::SetColor(engine::GameObject* panel, engine::Color color) {
    for (engine::SpriteRenderer* piece : panel->GetComponentsInChildren<engine::SpriteRenderer>(true)) piece->SetColor(color);
}

engine::Color SlicedPanel::GetColor(const engine::GameObject* panel) {
    const auto* piece = panel->GetComponentInChildren<engine::SpriteRenderer>(true);
    return piece != nullptr ? piece->color() : engine::Color::white();
}

}  // namespace tavik::setting
