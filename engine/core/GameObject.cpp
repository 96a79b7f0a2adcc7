/*
 * Builds game objects, links them into the scene tree and answers queries over it. Ownership runs
 * downwards: a parent's transform owns its child objects, a scene owns its roots, and the raw
 * pointers handed out here own nothing. Changes of active state or scene are pushed through the
 * whole subtree. Destruction and moves to the persistent scene go through SceneManager, as do the
 * searches, which walk its scenes.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : m_transform(std::make_unique<Transform>()), m_scene(scene) {
    SetName(std::move(name));
    m_transform->Attach(this);
    // The parameter hides name() and was moved from above, hence the explicit this.
    m_transform->SetName(this->name());
}

GameObject::~GameObject() {
    // Children go first so that nothing below outlives its parent's transform.
    m_transform->m_children.clear();
    m_components.clear();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool active) {
    Scene* scene = parent != nullptr ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
    // std::make_unique cannot reach the private constructor. The unique_ptr holds the object until
    // its parent or scene takes it over.
    std::unique_ptr<GameObject> owned(new GameObject(name, scene));
    GameObject* raw = owned.get();
    raw->m_activeSelf = active;
    if (parent != nullptr) {
        raw->m_transform->m_parent = parent;
        parent->m_children.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    return raw;
}

// The object's own flag and those of all its ancestors must be set: an active child of an inactive
// parent gives false.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = m_transform.get(); t != nullptr; t = t->parent())
        if (!t->gameObject()->m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (m_activeSelf == value) return;
    m_activeSelf = value;
    // Descendants keep their own flags, but their state in the hierarchy may have changed with
    // this one.
    RefreshActiveRecursive();
}

void GameObject::RefreshActiveRecursive() {
    // Index loops: an Awake may add components or children while we walk.
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->RefreshState();
    for (int i = 0; i < m_transform->childCount(); ++i) m_transform->GetChild(i)->gameObject()->RefreshActiveRecursive();
}

// Each object stores its scene pointer, so a move has to update the whole subtree.
void GameObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (int i = 0; i < m_transform->childCount(); ++i) m_transform->GetChild(i)->gameObject()->SetSceneRecursive(scene);
}

void GameObject::SendMessage(const std::string& method) {
    bool received = false;
    // The call stands left of ||, so a component that answered earlier does not keep later ones
    // from being called.
    for (std::size_t i = 0; i < m_components.size(); ++i) received = m_components[i]->ReceiveMessage(method) || received;
    if (!received) Log::Warning("SendMessage {} has no receiver on {}", method, name());
}

void GameObject::RequestDestroy() {
    // Object::Destroy tests this flag, so repeated calls queue the object once.
    m_destroyRequested = true;
    SceneManager::QueueDestroy(this);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    // The whole hierarchy moves, since a scene can only hand over its roots.
    GameObject* top = object->transform()->root()->gameObject();
    SceneManager::MoveToPersistent(top);
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    SceneManager::ForEachObject([&](GameObject* go) {
        // The walk cannot be stopped, so the null test keeps the first match. Inactive objects are
        // not found.
        if (found == nullptr && go->activeInHierarchy() && go->name() == name) found = go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    SceneManager::ForEachObject([&](GameObject* go) {
        if (found == nullptr && go->activeInHierarchy() && go->m_tag == tag) found = go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    SceneManager::ForEachObject([&](GameObject* go) {
        if (go->activeInHierarchy() && go->m_tag == tag) found.push_back(go);
    });
    return found;
}

}  // namespace engine
