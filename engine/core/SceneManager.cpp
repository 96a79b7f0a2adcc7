#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <map>
#include <optional>

namespace engine {
namespace {

struct Registration {
    std::string name;
    SceneManager::Builder builder;
};

std::map<int, Registration> g_registry;
std::unique_ptr<Scene> g_active;
std::unique_ptr<Scene> g_persistent;
std::optional<int> g_pendingLoad;
std::vector<Ref<Object>> g_pendingDestroy;

void VisitTree(GameObject* go, const std::function<void(GameObject*)>& fn) {
    fn(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) VisitTree(t->GetChild(i)->gameObject(), fn);
}

void VisitScene(const Scene* scene, const std::function<void(GameObject*)>& fn) {
    if (scene == nullptr) return;
    for (GameObject* root : scene->GetRootGameObjects()) VisitTree(root, fn);
}

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    g_registry[buildIndex] = Registration{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!g_registry.contains(buildIndex)) {
        Log::Error("Scene with build index {} is not registered", buildIndex);
        return;
    }
    g_pendingLoad = buildIndex;
}

bool SceneManager::HasPendingLoad() { return g_pendingLoad.has_value(); }

Scene* SceneManager::GetActiveScene() {
    if (!g_active) g_active = std::make_unique<Scene>("Untitled", -1);
    return g_active.get();
}

Scene* SceneManager::PersistentScene() {
    if (!g_persistent) g_persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return g_persistent.get();
}

void SceneManager::QueueDestroy(Object* object) { g_pendingDestroy.emplace_back(object); }

void SceneManager::EndOfFrame() {
    // Destroying may queue more (OnDestroy handlers destroy other objects), so drain until empty.
    while (!g_pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(g_pendingDestroy);
        for (const Ref<Object>& ref : batch) {
            Object* target = ref.get();
            if (target == nullptr) continue;  // already gone with its parent
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                DestroyObject(go);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                GameObject* owner = c->gameObject();
                if (c == owner->transform()) {
                    DestroyObject(owner);
                    continue;
                }
                c->RunDestroy();
                auto& list = owner->m_components;
                std::erase_if(list, [&](const auto& owned) { return owned.get() == c; });
            }
        }
    }
    ApplyPendingLoad();
}

void SceneManager::RunDestroyRecursive(GameObject* object) {
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) RunDestroyRecursive(t->GetChild(i)->gameObject());
    for (std::size_t i = 0; i < object->m_components.size(); ++i) object->m_components[i]->RunDestroy();
    object->m_transform->RunDestroy();
}

void SceneManager::DestroyObject(GameObject* object) {
    RunDestroyRecursive(object);
    Transform* parent = object->transform()->parent();
    std::unique_ptr<GameObject> owned =
        parent != nullptr ? parent->DetachChild(object) : object->scene()->DetachRoot(object);
    owned.reset();
}

void SceneManager::UnloadScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    for (GameObject* root : scene->GetRootGameObjects()) RunDestroyRecursive(root);
    scene.reset();
}

void SceneManager::ApplyPendingLoad() {
    if (!g_pendingLoad) return;
    const int index = *g_pendingLoad;
    g_pendingLoad.reset();
    UnloadScene(g_active);
    const Registration& reg = g_registry.at(index);
    g_active = std::make_unique<Scene>(reg.name, index);
    Log::Info("Scene {} ({}) loaded", reg.name, index);
    reg.builder();
}

void SceneManager::ForEachObject(const std::function<void(GameObject*)>& fn) {
    VisitScene(g_active.get(), fn);
    VisitScene(g_persistent.get(), fn);
}

std::vector<Component*> SceneManager::AllComponents() {
    std::vector<Component*> all;
    ForEachObject([&](GameObject* go) {
        for (const auto& c : go->components()) all.push_back(c.get());
    });
    return all;
}

void SceneManager::MoveToPersistent(GameObject* root) {
    if (root->scene() == PersistentScene()) return;
    std::unique_ptr<GameObject> owned = root->scene()->DetachRoot(root);
    if (owned) PersistentScene()->AddRoot(std::move(owned));
}

void SceneManager::Shutdown() {
    g_pendingLoad.reset();
    UnloadScene(g_active);
    UnloadScene(g_persistent);
    g_pendingDestroy.clear();
}

}  // namespace engine
