/*
 * Holds the active and the persistent scene and delays destruction and scene loads to the end of
 * the frame. Requests made during a frame only fill the state; EndOfFrame drains the destroy queue
 * first and then swaps the scene. Destroy handlers run over a whole subtree before any of it is
 * freed, so they still find their relatives. The scene builders live outside the per-run state.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/EngineContext.h"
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

// The build's scene list: it stays when the engine is reset.
std::map<int, Registration> g_registry;

}  // namespace

struct SceneManager::State {
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::optional<int> pendingLoad;
    std::vector<Ref<Object>> pendingDestroy;

    // The objects go while every other engine state is still there, as their handlers expect.
    void EndRun() {
        pendingLoad.reset();
        UnloadScene(active);
        UnloadScene(persistent);
        pendingDestroy.clear();
    }
    ~State() { EndRun(); }
};

SceneManager::State& SceneManager::S() { return EngineContext::Get<State>(); }

namespace {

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
    // The last request in a frame wins: loading 1 and then 2 loads only 2.
    S().pendingLoad = buildIndex;
}

bool SceneManager::HasPendingLoad() { return S().pendingLoad.has_value(); }

Scene* SceneManager::GetActiveScene() {
    State& s = S();
    // Objects can be created before any scene is loaded; they then go into this placeholder.
    if (!s.active) s.active = std::make_unique<Scene>("Untitled", -1);
    return s.active.get();
}

Scene* SceneManager::PersistentScene() {
    State& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return s.persistent.get();
}

void SceneManager::QueueDestroy(Object* object) { S().pendingDestroy.emplace_back(object); }

void SceneManager::EndOfFrame() {
    // Destroying may queue more (OnDestroy handlers destroy other objects), so drain until empty.
    while (!S().pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        // Handlers that queue more objects append to the emptied member, not to the vector being
        // looped over.
        batch.swap(S().pendingDestroy);
        for (const Ref<Object>& ref : batch) {
            Object* target = ref.get();
            if (target == nullptr) continue;  // already gone with its parent
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                DestroyObject(go);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                GameObject* owner = c->gameObject();
                // The transform is not in m_components and an object cannot do without it, so
                // destroying it destroys the object.
                if (c == owner->transform()) {
                    DestroyObject(owner);
                    continue;
                }
                // The handler runs while the component is still attached; the erase below then
                // deletes it.
                c->RunDestroy();
                auto& list = owner->m_components;
                std::erase_if(list, [&](const auto& owned) { return owned.get() == c; });
            }
        }
    }
    ApplyPendingLoad();
}

// Runs the destroy handlers bottom up: children, then components, then the transform. Nothing is
// freed here.
void SceneManager::RunDestroyRecursive(GameObject* object) {
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) RunDestroyRecursive(t->GetChild(i)->gameObject());
    for (std::size_t i = 0; i < object->m_components.size(); ++i) object->m_components[i]->RunDestroy();
    object->m_transform->RunDestroy();
}

void SceneManager::DestroyObject(GameObject* object) {
    RunDestroyRecursive(object);
    Transform* parent = object->transform()->parent();
    // Whoever owns the object must release it: the parent's transform, or the scene for a root.
    std::unique_ptr<GameObject> owned =
        parent != nullptr ? parent->DetachChild(object) : object->scene()->DetachRoot(object);
    owned.reset();
}

void SceneManager::UnloadScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    // This loops over a copy of the root list, so a handler that adds or removes roots does not
    // disturb the iteration.
    for (GameObject* root : scene->GetRootGameObjects()) RunDestroyRecursive(root);
    scene.reset();
}

void SceneManager::ApplyPendingLoad() {
    State& s = S();
    if (!s.pendingLoad) return;
    const int index = *s.pendingLoad;
    // Cleared before the unload and the builder run, so a LoadScene made by either stays pending
    // for the next frame's end.
    s.pendingLoad.reset();
    UnloadScene(s.active);
    // The lookup succeeds because LoadScene accepts only registered indices and entries are not
    // removed.
    const Registration& reg = g_registry.at(index);
    // The new scene must be active before the builder runs, as GameObject::Create puts parentless
    // objects into the active scene.
    s.active = std::make_unique<Scene>(reg.name, index);
    Log::Info("Scene {} ({}) loaded", reg.name, index);
    reg.builder();
}

void SceneManager::ForEachObject(const std::function<void(GameObject*)>& fn) {
    // Reads the scenes directly, as the getters would create missing ones.
    State& s = S();
    VisitScene(s.active.get(), fn);
    VisitScene(s.persistent.get(), fn);
}

// Transforms are not included, as they are kept apart from components(). Components awaiting
// destruction still are.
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
    // An object that is not a root of its scene cannot be detached and stays where it is.
    if (owned) PersistentScene()->AddRoot(std::move(owned));
}


}  // namespace engine
