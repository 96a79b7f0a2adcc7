#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {
namespace {
constexpr float kFarRay = 1.0e5f;  // an "unlimited" ray, long enough for any scene of this game
constexpr float kTouching = 10.0f * b2_epsilon;  // the distance Box2D's own overlap test counts as touching

// A circle's radius is part of its shape; a polygon's radius is only Box2D's contact skin.
float ShapeRadius(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f; }

bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    for (int childA = 0; childA < a.GetChildCount(); ++childA) {
        for (int childB = 0; childB < b.GetChildCount(); ++childB) {
            b2DistanceInput input;
            input.proxyA.Set(&a, childA);
            input.proxyB.Set(&b, childB);
            input.transformA = xfA;
            input.transformB = xfB;
            input.useRadii = false;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            if (output.distance - ShapeRadius(a) - ShapeRadius(b) < kTouching) return true;
        }
    }
    return false;
}
}  // namespace

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    if (m_body != nullptr) Physics2D::Unregister(this);
}

void Collider2D::SetOffset(Vector2 value) {
    m_offset = value;
    MarkShapeDirty();
}

void Collider2D::OnEnable() { Physics2D::Register(this); }

void Collider2D::OnDisable() { Physics2D::Unregister(this); }

b2Transform Collider2D::CurrentTransform() const {
    const Transform* t = transform();
    const Vector3 p = t->position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(t->rotationZ() * std::numbers::pi_v<float> / 180.0f));
}

const std::vector<std::unique_ptr<b2Shape>>& Collider2D::CurrentShapes() const {
    const Vector2 scale = transform()->lossyScale().xy();
    if (m_cacheDirty || scale != m_cacheScale) {
        m_shapeCache = MakeShapes(scale);
        m_cacheScale = scale;
        m_cacheDirty = false;
    }
    return m_shapeCache;
}

// Box2D pads polygon boxes with its contact skin; the bounds here are the shape's own.
Bounds Collider2D::bounds() const {
    const b2Transform xf = CurrentTransform();
    const float z = transform()->position().z;
    b2Vec2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    b2Vec2 hi = -lo;
    auto add = [&](b2Vec2 p, float r) {
        lo = b2Min(lo, p - b2Vec2(r, r));
        hi = b2Max(hi, p + b2Vec2(r, r));
    };
    for (const auto& shape : CurrentShapes()) {
        if (shape->GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(*shape);
            add(b2Mul(xf, circle.m_p), circle.m_radius);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto& polygon = static_cast<const b2PolygonShape&>(*shape);
            for (int i = 0; i < polygon.m_count; ++i) add(b2Mul(xf, polygon.m_vertices[i]), 0.0f);
        }
    }
    if (lo.x > hi.x) return {{xf.p.x, xf.p.y, z}, {}};
    return Bounds::FromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    const b2Transform xf = CurrentTransform();
    const auto& shapes = CurrentShapes();
    return std::any_of(shapes.begin(), shapes.end(), [&](const auto& s) { return s->TestPoint(xf, b2Vec2(point.x, point.y)); });
}

bool Collider2D::IsHitByRay(Vector2 origin, Vector2 direction, float distance) const {
    if (OverlapPoint(origin)) return true;
    const float length = direction.magnitude();
    if (length == 0.0f || !(distance > 0.0f)) return false;
    const Vector2 end = origin + direction * (std::min(distance, kFarRay) / length);
    b2RayCastInput input{b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y), 1.0f};
    const b2Transform xf = CurrentTransform();
    for (const auto& shape : CurrentShapes()) {
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2RayCastOutput output;
            if (shape->RayCast(&output, input, xf, child)) return true;
        }
    }
    return false;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    const b2Transform xf = CurrentTransform();
    const b2Transform otherXf = other.CurrentTransform();
    for (const auto& shape : CurrentShapes())
        for (const auto& otherShape : other.CurrentShapes())
            if (ShapesOverlap(*shape, xf, *otherShape, otherXf)) return true;
    return false;
}

void Collider2D::SetIsTrigger(bool value) {
    if (m_isTrigger == value) return;
    m_isTrigger = value;
    // The world pairs only colliders of which one is a trigger: it must look at this one's pairs again.
    if (m_body == nullptr) return;
    for (b2Fixture* f = m_body->GetFixtureList(); f != nullptr; f = f->GetNext()) f->Refilter();
    // Setting the transform, even to itself, makes the next step look for new pairs before it
    // collides, so the change shows in that step and not one later.
    m_body->SetTransform(m_body->GetPosition(), m_body->GetAngle());
}

void Collider2D::SyncBody() {
    if (m_body == nullptr) return;
    const Vector2 scale = transform()->lossyScale().xy();
    const bool reshaped = m_shapeDirty || scale != m_syncedScale;
    if (reshaped) RebuildFixtures();
    const b2Transform xf = CurrentTransform();
    const b2Transform& now = m_body->GetTransform();
    // Setting the transform also refits the fixtures' boxes in the broadphase, which a reshape needs.
    if (reshaped || now.p != xf.p || now.q.s != xf.q.s || now.q.c != xf.q.c) m_body->SetTransform(xf.p, xf.q.GetAngle());
}

bool Collider2D::ReshapeFixtures() {
    const auto& shapes = CurrentShapes();
    std::size_t index = shapes.size();
    // Box2D keeps the newest fixture first, so the list runs backwards through the shapes.
    for (b2Fixture* f = m_body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (index == 0 || f->GetType() != shapes[index - 1]->GetType()) return false;
        const b2Shape& shape = *shapes[--index];
        if (shape.GetType() == b2Shape::e_circle)
            *static_cast<b2CircleShape*>(f->GetShape()) = static_cast<const b2CircleShape&>(shape);
        else if (shape.GetType() == b2Shape::e_polygon)
            *static_cast<b2PolygonShape*>(f->GetShape()) = static_cast<const b2PolygonShape&>(shape);
        else
            return false;
    }
    return index == 0;
}

void Collider2D::RebuildFixtures() {
    // A scaled shape keeps its pieces: copied into the fixtures in place, it spares the broadphase a
    // removal and an insertion per fixture every step (a breathing button rescales every frame).
    if (!m_shapeDirty && ReshapeFixtures()) {
        m_syncedScale = m_cacheScale;
        return;
    }
    for (b2Fixture* f = m_body->GetFixtureList(); f != nullptr;) {
        b2Fixture* next = f->GetNext();
        m_body->DestroyFixture(f);
        f = next;
    }
    for (const auto& shape : CurrentShapes()) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.isSensor = true;  // overlaps only: the world never pushes a scene object
        def.density = 0.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        m_body->CreateFixture(&def);
    }
    m_syncedScale = m_cacheScale;
    m_shapeDirty = false;
}

}  // namespace engine
