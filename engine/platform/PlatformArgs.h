#pragma once

#include "engine/platform/PlatformValue.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// The arguments of a call across the platform bridge, in order.
class PlatformArgs {
public:
    PlatformArgs() = default;
    PlatformArgs(std::initializer_list<PlatformValue> values) : m_values(values) {}
    explicit PlatformArgs(std::vector<PlatformValue> values) : m_values(std::move(values)) {}

    std::size_t size() const { return m_values.size(); }
    const std::vector<PlatformValue>& values() const { return m_values; }
    // True when the arguments are exactly of these kinds, in this order.
    bool Matches(const std::vector<PlatformValue::Kind>& kinds) const;
    // "(int, string)", for log lines.
    static std::string Describe(const std::vector<PlatformValue::Kind>& kinds);
    std::vector<PlatformValue::Kind> Kinds() const;

    // The argument at `index`, or the neutral value with one log line when it is missing or of another
    // kind: a listener reads its arguments this way and never crashes on a wrong call.
    std::int32_t Int(std::size_t index) const;
    float Float(std::size_t index) const;
    bool Bool(std::size_t index) const;
    std::string String(std::size_t index) const;
    std::vector<std::string> StringArray(std::size_t index) const;
    PlatformObject Object(std::size_t index) const;

private:
    const PlatformValue& At(std::size_t index) const;

    std::vector<PlatformValue> m_values;
};

}  // namespace engine
