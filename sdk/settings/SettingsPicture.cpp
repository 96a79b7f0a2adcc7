/*
 * Loads pictures, scales them to a wanted width and multiplies colours over a whole object tree.
 */
#include "sdk/settings/SettingsPicture.h"

#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace tavik::setting {

std::shared_ptr<engine::Sprite> SettingsPicture::Load(const std::string& name) {
    return engine::Resources::LoadSprite("settings/" + name, kPixelsPerUnit);
}

void SettingsPicture::Show(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Sprite> sprite, float width) {
    float scale = 1.0f;
    // Measured before the move below gives the sprite away. A picture 0.5 wide shown at 0.25 gets
    // scale 0.5; a null or zero-width one keeps 1, which avoids dividing by zero.
    if (sprite && sprite->bounds().size().x > 0.0f) scale = width / sprite->bounds().size().x;
    renderer->SetSprite(std::move(sprite));
    renderer->transform()->SetLocalScale({scale, scale, 1.0f});
}

void SettingsPicture::Tint(engine::GameObject* root, engine::Color color) {
    for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true)) {
        const engine::Color c = r->color();
        // Works on the current colours, so repeated calls build up: 0.5 twice leaves 0.25.
        r->SetColor({c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
    }
}

}  // namespace tavik::setting
