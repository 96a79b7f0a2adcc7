#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle on a scene object or component (or an interface one implements). It answers nullptr
// once the target has been destroyed, so no pointer dangles across a level change.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: lets fields be cleared with = nullptr
    Ref(T* target) { Reset(target); }  // NOLINT: fields are assigned from plain pointers
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const { return (m_target != nullptr && !m_life.expired()) ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // True when a target was set and has been destroyed since.
    bool expired() const { return m_target != nullptr && m_life.expired(); }

private:
    void Reset(T* target) {
        m_target = target;
        if (target == nullptr) return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object != nullptr) {
            m_life = object->LifeToken();
        } else {
            m_target = nullptr;  // not a scene object: nothing could tell us when it dies
        }
    }

    T* m_target = nullptr;
    std::weak_ptr<void> m_life;
};

}  // namespace engine
