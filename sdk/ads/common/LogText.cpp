/*
 * Escapes and shortens a text for logging.
 */
#include "sdk/ads/common/LogText.h"

#include <cstdio>

namespace tavik::ads::sdk {

std::string LogText::Clip(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, kMaxLength)) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    // States the full input size, since the cut counts input bytes before escaping.
    if (text.size() > kMaxLength) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace tavik::ads::sdk
