#pragma once

#include "engine/core/Vector2.h"

#include <limits>
#include <vector>

class b2World;

namespace engine {

class Collider2D;

// The 2D physics world. Every collider has a body that follows its transform; all fixtures are
// sensors, so the world never pushes anything and only reports overlaps. Trigger callbacks go to
// the components of both objects when either collider is a trigger: enter when they start to
// overlap, stay on every later fixed step, exit when they part (or one leaves the world).
class Physics2D {
public:
    // One fixed step: follow the transforms, step the world, deliver the trigger callbacks.
    static void Step();
    // Brings every body up to its transform; the world queries below do it first themselves.
    static void SyncTransforms();

    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    static Collider2D* OverlapPoint(Vector2 point);
    // Every collider the ray hits, nearest first, counting those that contain the origin. A zero
    // direction is a point query.
    static std::vector<Collider2D*> RaycastAll(Vector2 origin, Vector2 direction,
                                               float distance = std::numeric_limits<float>::infinity());

    // Colliders in the world now.
    static int colliderCount();

private:
    friend class Collider2D;
    struct State;
    static State& S();
    static b2World& World();
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static void DeliverTriggers();
    static void SendTrigger(int kind, Collider2D* self, Collider2D* other);
};

}  // namespace engine
