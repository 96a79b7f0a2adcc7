#pragma once

#include "engine/platform/PlatformObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One argument or answer crossing the platform bridge. The kinds are the ones a JNI backend can carry:
// 32-bit int, 32-bit float, bool, string, string array, and an object (another platform object or a
// listener). `None` is the answer of a method that returns nothing.
class PlatformValue {
public:
    enum class Kind : std::int32_t { None, Int, Float, Bool, String, StringArray, Object };

    PlatformValue() = default;
    PlatformValue(std::int32_t value) : m_value(value) {}
    PlatformValue(float value) : m_value(value) {}
    PlatformValue(bool value) : m_value(value) {}
    PlatformValue(std::string value) : m_value(std::move(value)) {}
    PlatformValue(const char* value) : m_value(std::string(value)) {}
    PlatformValue(std::vector<std::string> value) : m_value(std::move(value)) {}
    PlatformValue(PlatformObject value) : m_value(std::move(value)) {}

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    static std::string_view KindName(Kind kind);

    // The value, or the neutral one (0, 0.0f, false, "", {}, an empty object) with one log line when it
    // is of another kind; `what` names the value in that line.
    std::int32_t AsInt(std::string_view what) const;
    float AsFloat(std::string_view what) const;
    bool AsBool(std::string_view what) const;
    std::string AsString(std::string_view what) const;
    std::vector<std::string> AsStringArray(std::string_view what) const;
    PlatformObject AsObject(std::string_view what) const;

private:
    template <typename T>
    T As(Kind wanted, std::string_view what) const;

    // Alternatives in the order of Kind.
    std::variant<std::monostate, std::int32_t, float, bool, std::string, std::vector<std::string>, PlatformObject>
        m_value;
};

}  // namespace engine
