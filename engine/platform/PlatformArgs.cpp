/*
 * Gives typed, bounds-checked access to the arguments of a bridge call. Each typed getter fetches
 * its value through At and passes the conversion a name for the argument, so a log line can tell
 * which one was wrong. Kinds feeds Matches, which compares whole signatures.
 */
#include "engine/platform/PlatformArgs.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine {

std::vector<PlatformValue::Kind> PlatformArgs::Kinds() const {
    std::vector<PlatformValue::Kind> kinds;
    kinds.reserve(m_values.size());
    for (const PlatformValue& value : m_values) kinds.push_back(value.kind());
    return kinds;
}

// Count, order and kind must all agree; nothing is converted, so an int does not match a float
// parameter.
bool PlatformArgs::Matches(const std::vector<PlatformValue::Kind>& kinds) const { return Kinds() == kinds; }

std::string PlatformArgs::Describe(const std::vector<PlatformValue::Kind>& kinds) {
    std::string text = "(";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0) text += ", ";
        text += PlatformValue::KindName(kinds[i]);
    }
    return text + ")";
}

const PlatformValue& PlatformArgs::At(std::size_t index) const {
    // Static because a reference to it is returned and must outlive the call.
    static const PlatformValue kMissing;
    return index < m_values.size() ? m_values[index] : kMissing;
}

namespace {
// Indexes are zero-based, so the first one reads "argument 0".
std::string ArgumentName(std::size_t index) { return fmt::format("argument {}", index); }
}  // namespace

std::int32_t PlatformArgs::Int(std::size_t index) const { return At(index).AsInt(ArgumentName(index)); }
float PlatformArgs::Float(std::size_t index) const { return At(index).AsFloat(ArgumentName(index)); }
bool PlatformArgs::Bool(std::size_t index) const { return At(index).AsBool(ArgumentName(index)); }
std::string PlatformArgs::String(std::size_t index) const { return At(index).AsString(ArgumentName(index)); }
std::vector<std::string> PlatformArgs::StringArray(std::size_t index) const {
    return At(index).AsStringArray(ArgumentName(index));
}
PlatformObject PlatformArgs::Object(std::size_t index) const { return At(index).AsObject(ArgumentName(index)); }

}  // namespace engine
