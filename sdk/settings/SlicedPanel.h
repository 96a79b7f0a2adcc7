#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

#include <string>

namespace tavik::setting {

// A rounded panel of any size from one square picture: its corners are drawn as they are and its edges
// and middle stretched (nine pieces), so a single picture serves every card, plate and switch.
class SlicedPanel {
public:
    struct Look {
        std::string picture;  // a Resources path: a square picture whose corner is a quarter of it or less
        engine::Vector2 size;  // world units, at least twice `corner` each way
        float corner = 0.1f;   // the world size of a corner piece
        int sortingOrder = 0;
        engine::Color color = engine::Color::white();
    };

    // The panel as a child of `parent`, centred on `position`; its pieces only, no collider. An empty node
    // (and the loader's warning) when the picture is missing.
    static engine::GameObject* Build(engine::Transform* parent, engine::Vector3 position, const Look& look);
    // Tints every piece.
    static void SetColor(engine::GameObject* panel, engine::Color color);
    static engine::Color GetColor(const engine::GameObject* panel);
};

}  // namespace tavik::setting
