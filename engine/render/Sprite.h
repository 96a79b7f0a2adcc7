#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

// A rectangle of a texture drawn at `pixelsPerUnit` texture pixels per world unit, around its pivot.
class Sprite {
public:
    // `pivot` is normalised within the rectangle: (0.5, 0) is the middle of the bottom edge.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);
    // A square of one colour, `size` world units wide, around its centre: covers, veils, plates. The
    // colour lives in the pixels, so a renderer's colour multiplies it.
    static std::shared_ptr<Sprite> Solid(Color color, float size);

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    // In pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // Local bounds in world units around the pivot, before any transform.
    Bounds bounds() const;
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit = 100.0f;
    std::string m_name;
};

}  // namespace engine
