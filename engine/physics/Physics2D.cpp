#include "engine/physics/Physics2D.h"

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

constexpr float kFarRay = 1.0e5f;  // an "unlimited" ray, long enough for any scene of this game
enum TriggerKind { kEnter, kStay, kExit };

// Two colliders that overlap with at least one of them a trigger, in a fixed order.
struct Pair {
    Collider2D* a;
    Collider2D* b;
    bool operator==(const Pair&) const = default;
};
struct PairHash {
    std::size_t operator()(const Pair& p) const { return std::hash<const void*>()(p.a) * 31u ^ std::hash<const void*>()(p.b); }
};
struct Entered {
    Pair pair;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
};

}  // namespace

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Only a pair with a trigger in it is ever reported, so the world need not track any other: colliders
// that are only touched (buttons, tools) then cost nothing per step however close they stand.
class TriggerPairsOnly final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* x = ColliderOf(a);
        const Collider2D* y = ColliderOf(b);
        return x != y && (x->isTrigger() || y->isTrigger());
    }
};

}  // namespace

struct Physics2D::State {
    State() {
        world.SetContactFilter(&filter);
        world.SetContinuousPhysics(false);  // sensors never tunnel: there is no time of impact to solve
    }

    TriggerPairsOnly filter;
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<Collider2D*> colliders;
    std::vector<Entered> entered;  // pairs that got their enter and have not got their exit

    // Colliders that outlive the world (kept past a reset) must not reach its freed bodies.
    ~State() {
        for (Collider2D* c : colliders) c->m_body = nullptr;
    }
};

Physics2D::State& Physics2D::S() { return EngineContext::Get<State>(); }

namespace {

Pair MakePair(Collider2D* x, Collider2D* y) { return x < y ? Pair{x, y} : Pair{y, x}; }

// The trigger pairs whose shapes touch after the last step. Several fixtures of one collider (a
// polygon's triangles) give one pair.
std::unordered_set<Pair, PairHash> TouchingPairs(b2World& world) {
    std::unordered_set<Pair, PairHash> touching;
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* x = ColliderOf(c->GetFixtureA());
        Collider2D* y = ColliderOf(c->GetFixtureB());
        if (x != y && (x->isTrigger() || y->isTrigger())) touching.insert(MakePair(x, y));
    }
    return touching;
}

struct RayHits final : b2RayCastCallback {
    std::vector<std::pair<float, Collider2D*>> hits;
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        hits.emplace_back(fraction, ColliderOf(fixture));
        return 1.0f;  // keep going: every hit, not only the nearest
    }
};

struct PointHits final : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = ColliderOf(fixture);
        if (fixture->TestPoint(point) && std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
        return true;
    }
};

}  // namespace

b2World& Physics2D::World() { return S().world; }

int Physics2D::colliderCount() { return static_cast<int>(S().colliders.size()); }

void Physics2D::Register(Collider2D* collider) {
    if (collider->m_body != nullptr) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;  // Box2D only makes contacts when one body is dynamic
    def.gravityScale = 0.0f;
    def.allowSleep = false;  // a sleeping pair is not updated, and these bodies are moved by hand
    def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
    collider->m_body = World().CreateBody(&def);
    collider->m_shapeDirty = true;
    S().colliders.push_back(collider);
    collider->SyncBody();
}

// The pair's exit, if it was entered, comes with the next step (when both are still alive).
void Physics2D::Unregister(Collider2D* collider) {
    if (collider->m_body == nullptr) return;
    State& state = *EngineContext::Find<State>();  // a body means a world
    state.world.DestroyBody(collider->m_body);
    collider->m_body = nullptr;
    std::erase(state.colliders, collider);
}

void Physics2D::SyncTransforms() {
    for (Collider2D* c : S().colliders) c->SyncBody();
}

void Physics2D::Step() {
    SyncTransforms();
    World().Step(Time::fixedDeltaTime(), 1, 1);  // sensors only: no solver work is needed
    DeliverTriggers();
}

void Physics2D::DeliverTriggers() {
    std::unordered_set<Pair, PairHash> touching = TouchingPairs(World());
    std::vector<std::pair<int, Entered>> calls;
    auto& entered = S().entered;
    std::erase_if(entered, [&](const Entered& e) {
        const bool alive = e.a && e.b;
        const bool still = alive && touching.erase(e.pair) > 0;
        if (alive) calls.emplace_back(still ? kStay : kExit, e);
        return !still;
    });
    for (const Pair& p : touching) {
        Entered e{p, p.a, p.b};
        entered.push_back(e);
        calls.emplace_back(kEnter, e);
    }
    // The callbacks may move, enable or disable colliders; the world is left alone until the next step.
    for (const auto& [kind, e] : calls) {
        if (!e.a || !e.b) continue;
        SendTrigger(kind, e.a.get(), e.b.get());
        if (e.a && e.b) SendTrigger(kind, e.b.get(), e.a.get());
    }
}

void Physics2D::SendTrigger(int kind, Collider2D* self, Collider2D* other) {
    for (Component* c : self->gameObject()->GetComponents<Component>()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        if (kind == kEnter) c->OnTriggerEnter2D(other);
        if (kind == kStay) c->OnTriggerStay2D(other);
        if (kind == kExit) c->OnTriggerExit2D(other);
    }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    SyncTransforms();
    PointHits query;
    query.point = b2Vec2(point.x, point.y);
    b2AABB box;
    box.lowerBound = box.upperBound = query.point;
    World().QueryAABB(&query, box);
    std::stable_sort(query.hits.begin(), query.hits.end(),
                     [](Collider2D* x, Collider2D* y) { return x->transform()->position().z < y->transform()->position().z; });
    return query.hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    const auto hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
    const float length = direction.magnitude();
    if (length == 0.0f || !(distance > 0.0f)) return OverlapPointAll(origin);
    std::vector<Collider2D*> inside = OverlapPointAll(origin);  // also syncs the bodies
    const Vector2 end = origin + direction * (std::min(distance, kFarRay) / length);
    RayHits ray;
    World().RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    std::stable_sort(ray.hits.begin(), ray.hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [fraction, c] : ray.hits)
        if (std::find(inside.begin(), inside.end(), c) == inside.end()) inside.push_back(c);
    return inside;
}

}  // namespace engine
