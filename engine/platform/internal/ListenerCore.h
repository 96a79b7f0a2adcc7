#pragma once

#include "engine/platform/PlatformListener.h"
#include "engine/platform/internal/PlatformObjectCore.h"

#include <map>
#include <mutex>
#include <string>

namespace engine::internal {

// The shared part of a PlatformListener, which platform objects keep. Close() (from the listener's
// destructor) waits for a running handler and turns later calls into a log line.
class ListenerCore : public PlatformObjectCore {
public:
    ListenerCore(std::string interfaceName, std::map<std::string, PlatformListener::Handler, std::less<>> handlers);

    std::string ClassName() const override { return m_interfaceName; }
    std::optional<PlatformValue> Invoke(std::string_view method, const PlatformArgs& args) override;
    void Close();

private:
    const std::string m_interfaceName;
    // Re-entrant: a handler may call its own listener, or destroy it.
    std::recursive_mutex m_mutex;
    std::map<std::string, PlatformListener::Handler, std::less<>> m_handlers;
    bool m_closed = false;
};

}  // namespace engine::internal
