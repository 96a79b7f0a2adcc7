/*
 * Holds a shared sprite and two flip flags, which reach the scene drawing through the two
 * overrides.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool v) { m_flipX = v; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool v) { m_flipY = v; }

    // Borrowed: the pointer lasts only while the sprite is held. Null makes the scene skip this
    // renderer.
    const Sprite* drawSprite() const override { return m_sprite.get(); }
    std::array<Vector3, 4> LocalCorners() const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
