#pragma once

#include <memory>
#include <string>
#include <vector>

namespace spdlog::sinks { class sink; }

namespace testing_support {

// Collects the lines logged while it lives, so a test can check what a failure said.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // Lines at warning level or above.
    std::vector<std::string> Warnings() const;
    int CountContaining(const std::string& text) const;

private:
    std::shared_ptr<spdlog::sinks::sink> m_sink;
};

}  // namespace testing_support
