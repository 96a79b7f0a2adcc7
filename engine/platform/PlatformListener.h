#pragma once

#include "engine/platform/PlatformArgs.h"
#include "engine/platform/PlatformObject.h"
#include "engine/platform/PlatformValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

namespace internal { class ListenerCore; }

// A game-side object the platform calls back by method name, handed to a platform object as an object
// argument (AsObject). The platform may call it from any thread: a handler runs on the caller's thread,
// one call at a time, and its owner decides whether to move the work to the main loop. The destructor
// waits for a handler that is running; a call that comes after it is one log line and the neutral answer.
// A handler must not wait for the thread that destroys its listener.
class PlatformListener {
public:
    // A handler that answers nothing returns an empty PlatformValue.
    using Handler = std::function<PlatformValue(const PlatformArgs&)>;

    // `interfaceName` names the listener in log lines (the platform interface it implements).
    PlatformListener(std::string interfaceName, std::map<std::string, Handler, std::less<>> handlers);
    ~PlatformListener();
    PlatformListener(const PlatformListener&) = delete;
    PlatformListener& operator=(const PlatformListener&) = delete;

    PlatformObject AsObject() const;

private:
    std::shared_ptr<internal::ListenerCore> m_core;
};

}  // namespace engine
