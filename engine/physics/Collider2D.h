#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <limits>
#include <memory>
#include <vector>

class b2Body;
class b2Shape;
struct b2Transform;

namespace engine {

// A 2D collider on a scene object: a shape in the object's space (offset, then the object's scale,
// rotation and position), kept in the 2D physics world while it is enabled and its object active.
// Queries on one collider (bounds, points, rays) use the transform as it is now.
class Collider2D : public Component {
public:
    Collider2D();  // out of line: the members hold Box2D types this header only declares
    ~Collider2D() override;

    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 value);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value);

    // The world-space axis-aligned box around the shape; z is the object's z.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // Whether a ray from `origin` along `direction` hits this collider within `distance`, counting a
    // ray that starts inside it. A zero direction tests the origin alone.
    bool IsHitByRay(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity()) const;
    // Whether the two shapes share a point where their objects are now (touching counts). Box2D's
    // polygon skin is left out, so polygons a hair apart do not count; a collider with no area
    // overlaps nothing.
    bool Overlaps(const Collider2D& other) const;
    // In the physics world now (enabled and its object active).
    bool IsInWorld() const { return m_body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape's pieces in the object's unrotated space, already offset and scaled by `scale`.
    virtual std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const = 0;
    // Shape fields changed: the shapes and the world's fixtures are rebuilt before their next use.
    void MarkShapeDirty() { m_shapeDirty = m_cacheDirty = true; }

private:
    friend class Physics2D;
    b2Transform CurrentTransform() const;
    // The shapes for the current scale, kept until the scale or a shape field changes.
    const std::vector<std::unique_ptr<b2Shape>>& CurrentShapes() const;
    // Brings the body up to the transform and the shape; called by the world before it steps or queries.
    void SyncBody();
    void RebuildFixtures();
    // Copies the current shapes into the existing fixtures; false when their pieces no longer match.
    bool ReshapeFixtures();

    Vector2 m_offset;
    bool m_isTrigger = false;
    b2Body* m_body = nullptr;
    bool m_shapeDirty = true;
    Vector2 m_syncedScale;
    mutable std::vector<std::unique_ptr<b2Shape>> m_shapeCache;
    mutable Vector2 m_cacheScale;
    mutable bool m_cacheDirty = true;
};

}  // namespace engine
