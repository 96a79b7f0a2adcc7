/*
 * Measures the box around a set of sprites or box colliders and answers where points of that box
 * lie in the world. CalculateSize gathers the parts into an Extent and derives size and center
 * from it; the queries call it first, so they need no separate set-up. The result is kept through
 * isInit unless isUpdateCalculation asks for a new measurement each time. The center is stored
 * negated, as owner minus box centre, which is why GetObjectPosition subtracts it.
 */
#include "game/presentation/objectSizeGetter.h"

#include "engine/core/GameObject.h"

#include <cfloat>
#include <cmath>

namespace game {

void objectSizeGetter::Awake() {
    if (!_transform) _transform = transform();
}

// The fallback serves calls made before Awake has filled _transform.
engine::Transform* objectSizeGetter::Owner() const { return _transform ? _transform.get() : transform(); }

engine::Vector2 objectSizeGetter::Size() {
    CalculateSize();
    return size;
}

void objectSizeGetter::Extent::Add(engine::Vector2 c, engine::Vector2 wh) {
    minX = std::fmin(minX, c.x - wh.x / 2.0f);
    maxX = std::fmax(maxX, c.x + wh.x / 2.0f);
    minY = std::fmin(minY, c.y - wh.y / 2.0f);
    maxY = std::fmax(maxY, c.y + wh.y / 2.0f);
    any = true;
}

void objectSizeGetter::CalculateSize() {
    if (isInit) return;
    center = {};
    size = {};
    if (!isUpdateCalculation) isInit = true;
    // The limits start inverted so that the first part added sets all four edges.
    Extent e{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX};
    if (objectType == OBJECT_TYPE::spriteRender) MeasureSprites(e);
    if (objectType == OBJECT_TYPE::boxCollider2D) MeasureBoxColliders(e);
    // A list whose parts were all skipped measures as empty rather than as an infinite box.
    if (e.any) {
        size = {std::fabs(e.maxX - e.minX), std::fabs(e.maxY - e.minY)};
        center = {e.minX + size.x / 2.0f, e.minY + size.y / 2.0f, 0.0f};
    }
    objectRect = {center.x - size.x / 2.0f, center.y - size.y / 2.0f, size.x, size.y};
}

bool objectSizeGetter::Skip(const engine::GameObject* part) const {
    return !isHideObjectCalculation && !part->activeInHierarchy();
}

void objectSizeGetter::MeasureSprites(Extent& e) const {
    for (const auto& ref : list_spritesRender) {
        const engine::SpriteRenderer* sr = ref.get();
        if (sr == nullptr || Skip(sr->gameObject()) || !sr->sprite()) continue;
        const engine::Sprite& sprite = *sr->sprite();
        const engine::Bounds own = sprite.bounds();
        if (own.size().x == 0.0f || own.size().y == 0.0f) continue;
        const engine::Vector2 l = GetObjectLocalPosition(sr->gameObject());
        const engine::Vector3 scale = sr->transform()->lossyScale();
        const float ppu = sprite.pixelsPerUnit();
        // Distance from the pivot to the sprite's middle in world units: 100 pixels wide, pivot at
        // 20, 100 pixels per unit and scale 2 give (0.5 - 0.2) * 2 = 0.6.
        const engine::Vector2 f{(sprite.rect().width / ppu / 2.0f - sprite.pivot().x / ppu) * scale.x,
                                (sprite.rect().height / ppu / 2.0f - sprite.pivot().y / ppu) * scale.y};
        const engine::Vector3 wh = sr->bounds().size();
        e.Add({-f.x - l.x, -f.y - l.y}, {wh.x, wh.y});
    }
}

void objectSizeGetter::MeasureBoxColliders(Extent& e) const {
    for (const auto& ref : list_boxColliders2D) {
        const engine::BoxCollider2D* box = ref.get();
        if (box == nullptr || Skip(box->gameObject())) continue;
        const engine::Vector2 l = GetObjectLocalPosition(box->gameObject());
        const engine::Vector3 scale = box->transform()->lossyScale();
        const engine::Vector2 f{box->offset().x * scale.x, box->offset().y * scale.y};
        const engine::Vector3 wh = box->bounds().size();
        e.Add({-f.x - l.x, -f.y - l.y}, {wh.x, wh.y});
    }
}

// Pivots run from -1 (left or bottom) through 0 (middle) to 1 (right or top). The owner's position
// is read on each call, so a kept size still follows a moving object.
engine::Vector3 objectSizeGetter::GetObjectPosition(float pivot_x, float pivot_y) {
    CalculateSize();
    const engine::Vector3 p = Owner()->position();
    return {p.x - center.x + size.x / 2.0f * pivot_x, p.y - center.y + size.y / 2.0f * pivot_y, p.z};
}

engine::Vector3 objectSizeGetter::GetLocalDistance(float pivot_x, float pivot_y) {
    const engine::Vector3 point = GetObjectPosition(pivot_x, pivot_y);
    const engine::Vector3 p = Owner()->position();
    return {p.x - point.x, p.y - point.y, 0.0f};
}

engine::Rect objectSizeGetter::GetObjectRect() {
    // This call comes before size is read, because it may measure the object anew.
    const engine::Vector3 corner = GetObjectPosition(-1.0f, -1.0f);
    return {corner.x, corner.y, size.x, size.y};
}

void objectSizeGetter::ReInit() {
    // Clearing the flag forces a new measurement where the old one would be kept, for instance
    // after the part lists change.
    isInit = false;
    CalculateSize();
}

void objectSizeGetter::ManualInit(engine::Rect _rc) {
    objectRect = _rc;
    center = {};
    isInit = true;
}

engine::Vector2 objectSizeGetter::GetObjectLocalPosition(const engine::GameObject* obj) const {
    engine::Vector2 l{};
    const engine::Transform* owner = Owner();
    // Sums the steps up to the owner, each scaled by its parent: a child at x = 2 under a parent
    // of scale 3 adds 6. The owner itself gives zero; an object outside the owner's hierarchy is
    // summed up to its root.
    for (const engine::Transform* t = obj->transform(); t != nullptr && t != owner; t = t->parent()) {
        const engine::Vector3 parentScale = t->parent() != nullptr ? t->parent()->lossyScale() : engine::Vector3::one();
        l += {t->localPosition().x * parentScale.x, t->localPosition().y * parentScale.y};
    }
    return l;
}

}  // namespace game
