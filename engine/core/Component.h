#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// A behaviour attached to a scene object. The engine calls the lifecycle in this order: Awake at
// creation (when active), OnEnable, Start before the first Update, Update, LateUpdate, OnDisable,
// OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return m_enabledDelivered; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Methods that other objects may call by name (GameObject::SendMessage).
    void RegisterMessage(const std::string& method, std::function<void()> handler);
    bool ReceiveMessage(const std::string& method);

protected:
    // Engine-side hooks for subclasses inside the engine (routines stop when their object goes inactive).
    virtual void OnEngineDeactivated() {}
    virtual void OnEngineDestroyed() {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    void Attach(GameObject* owner) { m_gameObject = owner; }
    // Brings Awake/OnEnable/OnDisable up to date with the object's active state.
    void RefreshState();
    void RunStartIfNeeded();
    void RunDestroy();
    void RequestDestroy() override;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledDelivered = false;
    bool m_destroyed = false;
    std::unordered_map<std::string, std::function<void()>> m_messages;
};

}  // namespace engine
