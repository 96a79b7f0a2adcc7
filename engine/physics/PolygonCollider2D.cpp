/*
 * Turns a polygon outline into the Box2D triangles a collider is made of. SetPoints stores the
 * outline, marks the cached shapes stale and warns when no triangle can be made from it.
 * MakeShapes applies offset and scale, cuts the outline into triangles by ear clipping and drops
 * those too thin for Box2D.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <box2d/box2d.h>

#include <array>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise, zero
// when the points lie on one line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2.0f;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Box2D welds vertices closer than half its linear slop and falls back to a unit box when fewer than
// three remain, so such slivers are left out instead.
bool UsableTriangle(const std::array<Vector2, 3>& t) {
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < 3; ++i)
        if (Vector2::Distance(t[i], t[(i + 1) % 3]) <= weld) return false;
    // Three well-spaced points on one line pass the distance test but have no area, so the area is
    // tested too.
    return std::abs(Cross(t[0], t[1], t[2])) > b2_epsilon;
}

// Ear clipping of a simple polygon, counter-clockwise.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> p) {
    // The corner tests below assume counter-clockwise order. A scale negative on one axis mirrors
    // the outline and so flips its winding.
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    std::vector<std::array<Vector2, 3>> triangles;
    while (p.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            const Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex corner
            bool empty = true;
            // Corners are compared by value, so another vertex at the same position as a corner
            // does not block the ear.
            for (const Vector2& q : p)
                if (!(q == a || q == b || q == c) && InTriangle(q, a, b, c)) empty = false;
            if (!empty) continue;
            triangles.push_back({a, b, c});
            // Cutting off b leaves a smaller polygon, and the search restarts from its first
            // vertex. A square gives one ear here and its last three points below.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return triangles;  // self-intersecting outline: keep what was found
    }
    if (p.size() == 3) triangles.push_back({p[0], p[1], p[2]});
    return triangles;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    m_points = std::move(value);
    MarkShapeDirty();
    // Built at unit scale only to see whether anything usable comes out; the result is thrown
    // away.
    if (MakeShapes({1.0f, 1.0f}).empty())
        Log::Warning("PolygonCollider2D on '{}': outline of {} points has no area; it collides with nothing", gameObject() ? gameObject()->name() : std::string("?"), m_points.size());
}

std::vector<std::unique_ptr<b2Shape>> PolygonCollider2D::MakeShapes(Vector2 scale) const {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    if (m_points.size() < 3) return shapes;
    std::vector<Vector2> outline;
    outline.reserve(m_points.size());
    for (const Vector2& p : m_points) outline.push_back(Vector2::Scale(p + offset(), scale));
    for (const auto& t : Triangulate(std::move(outline))) {
        if (!UsableTriangle(t)) continue;
        auto shape = std::make_unique<b2PolygonShape>();
        const b2Vec2 v[3] = {{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}};
        shape->Set(v, 3);
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

}  // namespace engine
