#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An event with any number of listeners, called in the order they were added. Add returns the id that
// Remove takes. A call goes to the listeners there were when it began: one added or removed by a
// listener takes effect from the next call on.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId Add(Handler handler) {
        const ListenerId id = ++m_lastId;
        m_listeners.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(ListenerId id) {
        std::erase_if(m_listeners, [id](const auto& listener) { return listener.first == id; });
    }
    void Clear() { m_listeners.clear(); }
    int Count() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        if (m_listeners.empty()) return;
        const auto listeners = m_listeners;
        for (const auto& listener : listeners)
            if (listener.second) listener.second(args...);
    }

private:
    std::vector<std::pair<ListenerId, Handler>> m_listeners;
    ListenerId m_lastId = 0;
};

}  // namespace engine
