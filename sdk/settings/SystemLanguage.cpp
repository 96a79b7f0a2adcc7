/*
 * Turns a language number into its name by plain table lookup, falling back to the number's
 * digits.
 */
#include "sdk/settings/SystemLanguage.h"

#include <array>

namespace tavik::setting {

std::string SystemLanguage::Name(int languageID) {
    // The position in the list is the language number, so the order must not change: 14 is French,
    // 41 ChineseTraditional and 42 Unknown.
    static constexpr std::array<const char*, 43> names = {
        "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",         "Catalan",           "Chinese",
        "Czech",     "Danish",    "Dutch",      "English",    "Estonian",          "Faroese",           "Finnish",
        "French",    "German",    "Greek",      "Hebrew",     "Hungarian",         "Icelandic",         "Indonesian",
        "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian",        "Norwegian",         "Polish",
        "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak",         "Slovenian",         "Spanish",
        "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese",        "ChineseSimplified", "ChineseTraditional",
        "Unknown"};
    // Both ends are checked before the cast to an unsigned index; -1 gives "-1" and 43 gives "43".
    if (languageID < 0 || languageID >= static_cast<int>(names.size())) return std::to_string(languageID);
    return names[static_cast<std::size_t>(languageID)];
}

}  // namespace tavik::setting
