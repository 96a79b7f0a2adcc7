/*
 * Parses a JSON text and reads single fields from it, strict about kinds but lenient about
 * absence. The typed readers go through Field, which folds absent and null into one null pointer
 * and refuses a parent that is not an object. Bad syntax and wrong kinds both end in
 * JsonRead::Error, so one catch covers reading a whole document.
 */
#include "sdk/ads/common/JsonRead.h"

#include <algorithm>
#include <cmath>

namespace tavik::ads::sdk {

using nlohmann::json;

namespace {

// The result points into `object`, so pointers that List and Object pass on are valid only while
// that document lives unchanged.
const json* Field(const json& object, const char* key) {
    if (!object.is_object()) throw JsonRead::Error("not a JSON object");
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// Being noreturn lets Int end in this call without a return value.
[[noreturn]] void WrongKind(const char* key, const char* wanted) {
    throw JsonRead::Error(std::string("\"") + key + "\" is not " + wanted);
}

}  // namespace

json JsonRead::Parse(const std::string& text) {
    // The `false` turns the library's exceptions off: bad text comes back as a discarded value and
    // leaves here as this class's own Error.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw Error("not valid JSON");
    if (!parsed.is_object()) throw Error("not a JSON object");
    return parsed;
}

std::int32_t JsonRead::Int(const json& object, const char* key) {
    const json* value = Field(object, key);
    if (value == nullptr) return 0;
    // The library counts unsigned numbers as integers too. They are kept out here because one
    // above INT64_MAX would turn negative and be cut to the wrong end.
    if (value->is_number_integer() && !value->is_number_unsigned())
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value->get<std::int64_t>(), INT32_MIN, INT32_MAX));
    // Needs an upper bound only: 3000000000 becomes 2147483647.
    if (value->is_number_unsigned())
        return static_cast<std::int32_t>(std::min<std::uint64_t>(value->get<std::uint64_t>(), INT32_MAX));
    if (value->is_number_float()) {
        const double number = value->get<double>();
        // Clamping would let NaN through, and casting it to an integer is undefined.
        if (std::isnan(number)) WrongKind(key, "a number");
        // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2; the clamp precedes the
        // cast because an out-of-range cast is undefined.
        return static_cast<std::int32_t>(std::clamp(std::trunc(number), double{INT32_MIN}, double{INT32_MAX}));
    }
    WrongKind(key, "a number");
}

bool JsonRead::Bool(const json& object, const char* key) {
    const json* value = Field(object, key);
    if (value == nullptr) return false;
    if (!value->is_boolean()) WrongKind(key, "true or false");
    return value->get<bool>();
}

std::string JsonRead::Text(const json& object, const char* key) {
    const json* value = Field(object, key);
    if (value == nullptr) return "";
    if (!value->is_string()) WrongKind(key, "a text");
    return value->get<std::string>();
}

const json* JsonRead::List(const json& object, const char* key) {
    const json* value = Field(object, key);
    if (value != nullptr && !value->is_array()) WrongKind(key, "a list");
    return value;
}

const json* JsonRead::Object(const json& object, const char* key) {
    const json* value = Field(object, key);
    if (value != nullptr && !value->is_object()) WrongKind(key, "an object");
    return value;
}

}  // namespace tavik::ads::sdk
