/*
 * Reads a typed value out of the variant behind a bridge argument or answer. The public readers
 * all go through As, which compares the stored type exactly and converts nothing, so an int is not
 * readable as a float.
 */
#include "engine/platform/PlatformValue.h"

#include "engine/core/Log.h"

namespace engine {

std::string_view PlatformValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::None: return "nothing";
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::Bool: return "bool";
        case Kind::String: return "string";
        case Kind::StringArray: return "string array";
        case Kind::Object: return "object";
    }
    return "unknown";
}

// T decides the check and the result, while wanted only serves the log line, so the two must name
// the same kind. A value holding 2.5f read by AsInt logs "is float, not int" and gives 0.
template <typename T>
T PlatformValue::As(Kind wanted, std::string_view what) const {
    if (const T* value = std::get_if<T>(&m_value)) return *value;
    Log::Warning("Platform bridge: {} is {}, not {}", what, KindName(kind()), KindName(wanted));
    return T{};
}

std::int32_t PlatformValue::AsInt(std::string_view what) const { return As<std::int32_t>(Kind::Int, what); }
float PlatformValue::AsFloat(std::string_view what) const { return As<float>(Kind::Float, what); }
bool PlatformValue::AsBool(std::string_view what) const { return As<bool>(Kind::Bool, what); }
std::string PlatformValue::AsString(std::string_view what) const { return As<std::string>(Kind::String, what); }
std::vector<std::string> PlatformValue::AsStringArray(std::string_view what) const {
    return As<std::vector<std::string>>(Kind::StringArray, what);
}
PlatformObject PlatformValue::AsObject(std::string_view what) const { return As<PlatformObject>(Kind::Object, what); }

}  // namespace engine
