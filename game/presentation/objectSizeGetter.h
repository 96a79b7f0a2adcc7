/*
 * Gathers both sides of a measurement in one component: objectType and the two lists say which
 * parts count, while size, center and objectRect hold numbers that other components place things
 * by.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <vector>

namespace game {

// Measures the axis-aligned box around chosen sprites or box colliders of an object, relative to the
// object's own position, and answers where its edges and corners lie.
class objectSizeGetter : public engine::Component {
public:
    enum class OBJECT_TYPE : std::int32_t { none = 0, spriteRender = 1, boxCollider2D = 2 };

    // The default suits owners that fill only list_spritesRender, as the gallery's panels,
    // parallax pictures and pop-up board do.
    OBJECT_TYPE objectType = OBJECT_TYPE::spriteRender;
    engine::Ref<engine::Transform> _transform;
    std::vector<engine::Ref<engine::BoxCollider2D>> list_boxColliders2D;
    std::vector<engine::Ref<engine::SpriteRenderer>> list_spritesRender;
    bool isUpdateCalculation = true;
    bool isHideObjectCalculation = true;
    engine::Vector2 size;
    engine::Vector3 center;
    engine::Rect objectRect;
    bool isInit = false;

    engine::Vector2 Size();
    void CalculateSize();
    engine::Vector3 GetObjectPosition(float pivot_x, float pivot_y);
    // The pop-up adds this y to the height where an edge should lie and gets the object's own
    // height, passing -1 for the bottom edge and 1 for the top. For a panel 1 high, centred on its
    // position, it counts on 0.5 and -0.5.
    engine::Vector3 GetLocalDistance(float pivot_x, float pivot_y);
    engine::Rect GetObjectRect();
    void ReInit();
    void ManualInit(engine::Rect _rc);
    engine::Vector2 GetObjectLocalPosition(const engine::GameObject* obj) const;

    void Awake() override;

private:
    struct Extent {
        float minX, maxX, minY, maxY;
        bool any = false;
        void Add(engine::Vector2 c, engine::Vector2 wh);
    };
    void MeasureSprites(Extent& e) const;
    void MeasureBoxColliders(Extent& e) const;
    bool Skip(const engine::GameObject* part) const;
    engine::Transform* Owner() const;
};

}  // namespace game
