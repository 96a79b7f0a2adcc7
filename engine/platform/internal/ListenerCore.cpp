/*
 * Runs the handlers of a listener by name and shuts them off when the listener goes. Invoke and
 * Close share one mutex, which Invoke holds while the handler runs; that is what makes calls go
 * one at a time and Close wait.
 */
#include "engine/platform/internal/ListenerCore.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine::internal {

ListenerCore::ListenerCore(std::string interfaceName,
                           std::map<std::string, PlatformListener::Handler, std::less<>> handlers)
    : m_interfaceName(std::move(interfaceName)), m_handlers(std::move(handlers)) {}

std::optional<PlatformValue> ListenerCore::Invoke(std::string_view method, const PlatformArgs& args) {
    std::lock_guard lock(m_mutex);
    // Checked before the lookup: Close empties the map, so a late call would otherwise be logged
    // as an unknown method.
    if (m_closed) {
        Log::Warning("Platform bridge: listener {} is gone; {} dropped", m_interfaceName, method);
        return std::nullopt;
    }
    const auto found = m_handlers.find(method);
    // An empty std::function counts as a missing method, since calling it would throw.
    if (found == m_handlers.end() || !found->second) {
        Log::Warning("Platform bridge: listener {} has no method {}", m_interfaceName, method);
        return std::nullopt;
    }
    // A copy: the handler may destroy its own listener, which clears the map.
    const PlatformListener::Handler handler = found->second;
    try {
        return handler(args);
    } catch (const std::exception& e) {
        Log::Error("Platform bridge: listener {} failed in {}: {}", m_interfaceName, method, e.what());
        return std::nullopt;
    }
}

void ListenerCore::Close() {
    // Declared outside the inner block so that it is destroyed after the lock is released.
    std::map<std::string, PlatformListener::Handler, std::less<>> handlers;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        handlers.swap(m_handlers);
    }
    // The handlers (and what they captured) go outside the lock.
}

}  // namespace engine::internal
