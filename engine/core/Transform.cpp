/*
 * Computes world values from local ones by walking up the parent chain, and moves objects within
 * the tree. Nothing is cached, so a changed parent shows in its descendants at the next read. The
 * world setters work backwards, storing the local value that gives the requested world value under
 * the current parent. Reparenting transfers ownership of the object along with the link.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vector3 SafeDivide(Vector3 v, Vector3 by) {
    // An axis with zero scale has no inverse; it gives 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}

}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent != nullptr) t = t->m_parent;
    return t;
}

// A transform counts as a child of itself, which lets SetParent reject itself as well as its
// descendants.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

// Looks at direct children only and returns the first match.
Transform* Transform::Find(const std::string& childName) const {
    for (const auto& child : m_children)
        if (child->name() == childName) return child->transform();
    return nullptr;
}

Vector3 Transform::position() const {
    if (m_parent == nullptr) return m_localPosition;
    return m_parent->TransformPoint(m_localPosition);
}

void Transform::SetPosition(Vector3 world) {
    m_localPosition = m_parent == nullptr ? world : m_parent->InverseTransformPoint(world);
}

Vector3 Transform::lossyScale() const {
    if (m_parent == nullptr) return m_localScale;
    return Vector3::Scale(m_parent->lossyScale(), m_localScale);
}

float Transform::rotationZ() const {
    return m_parent == nullptr ? m_localRotationZ : m_parent->rotationZ() + m_localRotationZ;
}

void Transform::SetRotationZ(float degrees) {
    // Under a parent at 30 degrees, a world angle of 90 is stored as 60. Angles are not wrapped to
    // a full turn.
    m_localRotationZ = m_parent == nullptr ? degrees : degrees - m_parent->rotationZ();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, rotation, offset, in that order. Without rotation, x = 1 at scale 2 and position 5
    // gives 7.
    const Vector3 own = Vector3::RotateZ(Vector3::Scale(local, m_localScale), m_localRotationZ) + m_localPosition;
    return m_parent == nullptr ? own : m_parent->TransformPoint(own);
}

// Undoes TransformPoint from the outermost parent inwards, with the steps reversed: 7 becomes (7 -
// 5) / 2 = 1.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = m_parent == nullptr ? world : m_parent->InverseTransformPoint(world);
    return SafeDivide(Vector3::RotateZ(inParent - m_localPosition, -m_localRotationZ), m_localScale);
}

Vector3 Transform::up() const { return Vector3::RotateZ({0.0f, 1.0f, 0.0f}, rotationZ()); }

Vector3 Transform::right() const { return Vector3::RotateZ({1.0f, 0.0f, 0.0f}, rotationZ()); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world values must be read before m_parent changes, as they are derived from it.
    const Vector3 worldPos = position();
    const Vector3 worldScale = lossyScale();
    const float worldRot = rotationZ();

    GameObject* self = gameObject();
    std::unique_ptr<GameObject> owned =
        m_parent != nullptr ? m_parent->DetachChild(self) : self->scene()->DetachRoot(self);
    if (!owned) return;
    m_parent = newParent;
    if (newParent != nullptr) {
        newParent->m_children.push_back(std::move(owned));
        self->SetSceneRecursive(newParent->gameObject()->scene());
    } else {
        // A new root stays in the scene it was in.
        self->scene()->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        // These setters use the new parent, so they must follow the relinking.
        SetRotationZ(worldRot);
        SetPosition(worldPos);
        const Vector3 parentScale = m_parent != nullptr ? m_parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        m_localScale = SafeDivide(worldScale, parentScale);
    }
    // The new ancestors may be active where the old ones were not, or the reverse.
    self->RefreshActiveRecursive();
}

std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == m_children.end()) return nullptr;
    // Ownership is taken out first, as erasing the entry would otherwise delete the child.
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_children.erase(it);
    return owned;
}

}  // namespace engine
