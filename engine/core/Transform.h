#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

// Position, scale and z rotation (degrees) relative to the parent; world values are derived on demand.
// A transform owns the scene objects below it.
class Transform : public Component {
public:
    Transform* parent() const { return m_parent; }
    // Moves this object under `parent` (nullptr: to the scene's roots). With worldPositionStays the
    // world position, scale and rotation are kept, otherwise the local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Find(const std::string& childName) const;

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 value) { m_localPosition = value; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 value) { m_localScale = value; }
    float localRotationZ() const { return m_localRotationZ; }
    void SetLocalRotationZ(float degrees) { m_localRotationZ = degrees; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // The accumulated scale of the hierarchy (exact while rotations are multiples of 90 degrees).
    Vector3 lossyScale() const;
    float rotationZ() const;
    void SetRotationZ(float degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 up() const;
    Vector3 right() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    Vector3 m_localPosition;
    Vector3 m_localScale{1.0f, 1.0f, 1.0f};
    float m_localRotationZ = 0.0f;
};

}  // namespace engine
