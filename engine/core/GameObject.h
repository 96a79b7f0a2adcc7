#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A scene object: a transform, its components, an active flag and a tag.
class GameObject : public Object {
public:
    // Creates the object in the active scene, or under `parent`. Objects made inactive get their
    // components' Awake when first activated, so a builder can set fields before that.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr, bool active = true);
    ~GameObject() override;

    Transform* transform() const { return m_transform.get(); }
    Scene* scene() const { return m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // Adds a component; `configure` runs before its Awake, as a template's field values would.
    template <typename T, typename Configure>
    T* AddComponent(Configure&& configure) {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        raw->Attach(this);
        configure(*raw);
        m_components.push_back(std::move(owned));
        raw->RefreshState();
        return raw;
    }
    template <typename T>
    T* AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    template <typename T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<T, Transform>) {
            return m_transform.get();
        } else {
            for (const auto& c : m_components)
                if (auto* found = dynamic_cast<T*>(c.get()); found != nullptr && !c->IsDestroyRequested()) return found;
            return nullptr;
        }
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components)
            if (auto* f = dynamic_cast<T*>(c.get()); f != nullptr && !c->IsDestroyRequested()) found.push_back(f);
        return found;
    }
    // Searches this object and its descendants, depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (int i = 0; i < m_transform->childCount(); ++i)
            if (T* f = m_transform->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return f;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Calls the method registered under `method` on every component; warns when none has it.
    void SendMessage(const std::string& method);

    static void DontDestroyOnLoad(GameObject* object);
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* f : GetComponents<T>()) found.push_back(f);
        for (int i = 0; i < m_transform->childCount(); ++i)
            m_transform->GetChild(i)->gameObject()->CollectInChildren(found, includeInactive);
    }
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveRecursive();
    void RequestDestroy() override;

    std::unique_ptr<Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
};

}  // namespace engine
