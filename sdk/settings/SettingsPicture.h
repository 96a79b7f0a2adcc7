#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <string>

namespace tavik::setting {

// The panel's pictures: loaded from the package at the size they are shown, and tinted as a whole.
class SettingsPicture {
public:
    // Interface pictures are made for a 1080-pixel-high screen, 2 world units high.
    static constexpr float kPixelsPerUnit = 540.0f;

    // The picture "settings/<name>" drawn at its own size; none (with the loader's warning) when missing.
    static std::shared_ptr<engine::Sprite> Load(const std::string& name);
    // Shows `sprite` on `renderer`, its object scaled so that the picture is `width` wide; none shows
    // nothing.
    static void Show(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Sprite> sprite, float width);
    // Multiplies every picture and text of `root` and its children by `color`.
    static void Tint(engine::GameObject* root, engine::Color color);
};

}  // namespace tavik::setting
