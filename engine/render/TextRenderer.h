#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {

// A line of text drawn as a quad, centred on its object; `lineHeight` is in world units.
class TextRenderer : public Renderer {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    float lineHeight() const { return m_lineHeight; }
    void SetLineHeight(float height);

    const Sprite* drawSprite() const override;

    // The width in world units that `text` takes at `lineHeight`, without drawing it (0 without a font),
    // so that callers can lay out and wrap lines before they make them.
    static float Width(const std::string& text, float lineHeight);

private:
    void Rebuild() const;

    std::string m_text;
    float m_lineHeight = 0.1f;
    mutable std::shared_ptr<Sprite> m_sprite;
    mutable bool m_stale = true;
};

}  // namespace engine
