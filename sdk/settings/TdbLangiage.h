#pragma once

#include "sdk/settings/dbLanguageData.h"

#include <optional>
#include <string>
#include <vector>

namespace tavik::setting {

// The language table as read from its JSON: strings of the form name "=" number.
class TdbLangiage {
public:
    std::vector<std::string> Data;

    // None, with the reader's message in the log, when the text is not a table of that form.
    static std::optional<TdbLangiage> FromJson(const std::string& text);
    // The languages in table order, each read as name=number[=...]; an entry without a number there is left
    // out with a warning.
    std::vector<dbLanguageData> Apply() const;
};

}  // namespace tavik::setting
