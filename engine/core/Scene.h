/*
 * Declares the owner of a scene's root objects; deeper objects belong to their parents'
 * transforms. Callers get plain pointers, while ownership changes hands only through private
 * methods open to the friend classes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
    // Defined in the source file, where GameObject is complete, as deleting the roots requires.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(m_roots.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject* object);

    std::string m_name;
    int m_buildIndex;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace engine
