#pragma once

#include <functional>
#include <string>

namespace tavik::ads::sdk {

// Runs SDK code where other code calls into the SDK (ad units, the timer, server answers): an exception
// never leaves the SDK, it is logged and becomes a crash error for the maker's crash-report server.
class CrashGuard {
public:
    // True when `action` ran to its end.
    static bool Run(const std::string& _className, const std::string& _methodName,
                    const std::function<void()>& action);
};

}  // namespace tavik::ads::sdk
