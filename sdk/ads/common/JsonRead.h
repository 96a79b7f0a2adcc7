#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tavik::ads::sdk {

// Reading the server's JSON documents into records. Absent or null fields read as 0, false or ""; a field
// of the wrong kind makes the document unreadable (JsonRead::Error). Numbers are cut to 32 bits so that no
// value can overflow the arithmetic done with it.
class JsonRead {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static nlohmann::json Parse(const std::string& text);
    static std::int32_t Int(const nlohmann::json& object, const char* key);
    static bool Bool(const nlohmann::json& object, const char* key);
    static std::string Text(const nlohmann::json& object, const char* key);
    // The array under the key, or null when absent; anything else is an error.
    static const nlohmann::json* List(const nlohmann::json& object, const char* key);
    static const nlohmann::json* Object(const nlohmann::json& object, const char* key);
};

}  // namespace tavik::ads::sdk
