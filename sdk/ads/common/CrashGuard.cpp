/*
 * Runs an action and turns whatever it throws into a log line, a crash message and a false result.
 */
#include "sdk/ads/common/CrashGuard.h"

#include "engine/core/Log.h"
#include "sdk/ads/common/INetRequest.h"

#include <exception>

namespace tavik::ads::sdk {

namespace {

void Report(const std::string& className, const std::string& methodName, const std::string& error) {
    engine::Log::Error("SDK: {}: {}: {}", className, methodName, error);
    // The slot is null while no request sender exists; the log line above is then the only trace.
    if (INetRequest* net = INetRequest::_get()) net->CrashError(className, methodName, "401", error);
}

}  // namespace

bool CrashGuard::Run(const std::string& className, const std::string& methodName, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Report(className, methodName, error.what());
    } catch (...) {
        // Something thrown that is not a std::exception carries no readable text, so a fixed one
        // stands in.
        Report(className, methodName, "unknown exception");
    }
    return false;
}

}  // namespace tavik::ads::sdk
