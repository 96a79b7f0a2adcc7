/*
 * Keeps the list of root objects and passes their ownership in and out when objects are
 * reparented, moved or destroyed.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& r : m_roots) roots.push_back(r.get());
    return roots;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    // Descendants store the scene too, so the whole subtree is updated.
    object->SetSceneRecursive(this);
    object->transform()->m_parent = nullptr;
    m_roots.push_back(std::move(object));
}

// Returns null if the object is not a root here. Its scene pointer stays unchanged.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* object) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](const auto& r) { return r.get() == object; });
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_roots.erase(it);
    return owned;
}

}  // namespace engine
