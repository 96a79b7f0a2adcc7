#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <string_view>

namespace engine {

// The one logger of the program. Messages use fmt syntax: Log::Warning("missing {}", path).
class Log {
public:
    template <typename... Args>
    static void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        Logger().info(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        Logger().warn(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        Logger().error(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        Logger().debug(fmt, std::forward<Args>(args)...);
    }

    static spdlog::logger& Logger();
    // Tests and tools add a sink to read what was logged.
    static void AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

}  // namespace engine
