#include "engine/core/internal/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A snapshot: components added during the pass wait for the next frame. Destruction is deferred to
// the end of the frame, so every pointer of the snapshot stays valid for the pass. Nothing but Start
// reaches a component before its Start.
template <typename Fn>
void Lifecycle::ForEachStarted(Fn&& fn) {
    for (Component* c : SceneManager::AllComponents())
        if (c->m_started && c->isActiveAndEnabled() && !c->IsDestroyRequested()) fn(c);
}

void Lifecycle::FixedUpdate() {
    ForEachStarted([](Component* c) { c->FixedUpdate(); });
}

void Lifecycle::Update() {
    const auto all = SceneManager::AllComponents();
    for (Component* c : all)
        if (c->isActiveAndEnabled()) c->RunStartIfNeeded();
    for (Component* c : all)
        if (c->isActiveAndEnabled() && !c->IsDestroyRequested()) c->Update();
}

void Lifecycle::LateUpdate() {
    ForEachStarted([](Component* c) { c->LateUpdate(); });
}

void Lifecycle::ApplicationFocus(bool hasFocus) {
    ForEachStarted([&](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Lifecycle::ApplicationPause(bool paused) {
    ForEachStarted([&](Component* c) { c->OnApplicationPause(paused); });
}

}  // namespace engine
