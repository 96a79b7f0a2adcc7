/*
 * Creates the shared logger on first use, writing to stderr, and lets callers attach or detach
 * further sinks at run time.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

spdlog::logger& Log::Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = std::make_shared<spdlog::logger>("carwash", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Debug messages fall below this level and are dropped before they reach a sink, added
        // ones included.
        made->set_level(spdlog::level::info);
        return made;
    }();
    return *logger;
}

void Log::AddSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    Logger().sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    auto& sinks = Logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

}  // namespace engine
