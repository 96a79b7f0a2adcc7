#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// Scenes by build index, the persistent scene of DontDestroyOnLoad, and deferred destruction.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    // Takes effect at the end of the current frame, as a scene load does on the device.
    static void LoadScene(int buildIndex);
    static bool HasPendingLoad();
    static Scene* GetActiveScene();
    static Scene* PersistentScene();

    static void QueueDestroy(Object* object);
    // Destroys what was queued this frame, then carries out a pending scene load.
    static void EndOfFrame();

    // Every object of the active and the persistent scene, parents before children.
    static void ForEachObject(const std::function<void(GameObject*)>& fn);
    static std::vector<Component*> AllComponents();
    static void MoveToPersistent(GameObject* root);

private:
    // The scenes of the run; the registrations are not part of it and stay, as a build's scene list does.
    struct State;
    static State& S();
    static void DestroyObject(GameObject* object);
    static void RunDestroyRecursive(GameObject* object);
    static void UnloadScene(std::unique_ptr<Scene>& scene);
    static void ApplyPendingLoad();
};

}  // namespace engine
