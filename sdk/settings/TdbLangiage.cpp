/*
 * Reads the language table in two steps: FromJson takes the strings out of the JSON, and Apply
 * splits each into a name and a number. A fault in the JSON loses the whole table, while a bad
 * entry loses only itself.
 */
#include "sdk/settings/TdbLangiage.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace tavik::setting {
namespace {

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int> Number(std::string_view text) {
    text = Trimmed(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole trimmed text: "10x", an empty text and a value too large
    // for int all give none.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TdbLangiage> TdbLangiage::FromJson(const std::string& text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        TdbLangiage table;
        // A missing "Data" key or an element that is not a string throws here, and the handler
        // below catches it like a syntax error.
        table.Data = json.at("Data").get<std::vector<std::string>>();
        return table;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("language table db/dbLanguage is unreadable: {}", e.what());
        return std::nullopt;
    }
}

std::vector<dbLanguageData> TdbLangiage::Apply() const {
    std::vector<dbLanguageData> languages;
    for (const std::string& entry : Data) {
        const auto split = entry.find('=');
        std::optional<int> id;
        if (split != std::string::npos) {
            // The number is the second "="-separated part: whatever follows a further "=" is not read.
            const auto end = entry.find('=', split + 1);
            // For "English=10=x" the signs are at 7 and 10, so two characters from 8 are read:
            // "10".
            id = Number(std::string_view(entry).substr(split + 1, end == std::string::npos ? end : end - split - 1));
        }
        if (!id) {
            engine::Log::Warning("language table entry \"{}\" is not name=number; left out", entry);
            continue;
        }
        // The name is kept untrimmed, unlike the number, and may be empty, as in "=5".
        languages.emplace_back(*id, entry.substr(0, split));
    }
    return languages;
}

}  // namespace tavik::setting
