/*
 * Steps a component through its life by comparing what should hold with flags for what was already
 * delivered. RefreshState sends Awake, OnEnable or OnDisable for the difference, Start waits until
 * the component is enabled, and RunDestroy closes the sequence once.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return m_gameObject != nullptr ? m_gameObject->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    RefreshState();
}

void Component::RefreshState() {
    if (m_destroyed || m_gameObject == nullptr) return;
    const bool active = m_gameObject->activeInHierarchy();
    if (active && !m_awoken) {
        m_awoken = true;
        Awake();
    }
    // Awake may have disabled or destroyed this component, so both flags are read after it.
    const bool shouldBeEnabled = active && m_enabled && !m_destroyed;
    if (shouldBeEnabled && !m_enabledDelivered) {
        // Set before the call, so a refresh from inside OnEnable does not deliver it twice.
        m_enabledDelivered = true;
        OnEnable();
    } else if (!shouldBeEnabled && m_enabledDelivered) {
        m_enabledDelivered = false;
        OnDisable();
    }
    // Runs on each refresh while inactive, not only on the change.
    if (!active) OnEngineDeactivated();
}

void Component::RunStartIfNeeded() {
    if (m_started || !m_enabledDelivered) return;
    m_started = true;
    Start();
}

void Component::RunDestroy() {
    if (m_destroyed) return;
    if (m_enabledDelivered) {
        m_enabledDelivered = false;
        OnDisable();
    }
    m_destroyed = true;
    OnEngineDestroyed();
    // A component that was never awake gets no OnDestroy.
    if (m_awoken) OnDestroy();
}

void Component::RequestDestroy() {
    m_destroyRequested = true;
    SceneManager::QueueDestroy(this);
}

void Component::RegisterMessage(const std::string& method, std::function<void()> handler) {
    m_messages[method] = std::move(handler);
}

bool Component::ReceiveMessage(const std::string& method) {
    auto it = m_messages.find(method);
    if (it == m_messages.end() || !it->second) return false;
    auto handler = it->second;  // the handler may re-register itself
    handler();
    return true;
}

}  // namespace engine
