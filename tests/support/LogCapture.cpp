/*
 * Keeps log lines in memory by adding a sink to the engine's log for the lifetime of the capture.
 * The query methods work on copies of the entries, so logging can continue while a test inspects
 * them.
 */
#include "tests/support/LogCapture.h"

#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace testing_support {
namespace {

struct Entry {
    spdlog::level::level_enum level;
    std::string text;
};

class MemorySink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<Entry> Entries() {
        // The base class holds this same mutex while it calls sink_it_, so the copy never sees a
        // half-added entry.
        std::lock_guard<std::mutex> lock(mutex_);
        return m_entries;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view that need not outlive the call or end in a null, so it is copied
        // by length.
        m_entries.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Entry> m_entries;
};

}  // namespace

LogCapture::LogCapture() : m_sink(std::make_shared<MemorySink>()) { engine::Log::AddSink(m_sink); }

LogCapture::~LogCapture() { engine::Log::RemoveSink(m_sink); }

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (const auto& e : static_cast<MemorySink&>(*m_sink).Entries()) lines.push_back(e.text);
    return lines;
}

std::vector<std::string> LogCapture::Warnings() const {
    std::vector<std::string> lines;
    for (const auto& e : static_cast<MemorySink&>(*m_sink).Entries())
        if (e.level >= spdlog::level::warn) lines.push_back(e.text);
    return lines;
}

int LogCapture::CountContaining(const std::string& text) const {
    int count = 0;
    // Counts lines, not occurrences: a line containing the text twice adds one.
    for (const auto& line : Lines())
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace testing_support
