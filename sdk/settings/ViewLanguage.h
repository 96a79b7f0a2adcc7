#pragma once

#include "sdk/settings/dbLanguageData.h"

#include <optional>
#include <vector>

namespace tavik::setting {

// The language overlay of the settings panel; here its reader of the packaged language table.
class ViewLanguage {
public:
    // The languages of "db/dbLanguage", or none when the table is missing, empty or unreadable.
    static std::optional<std::vector<dbLanguageData>> GetdbLanguageData();
};

}  // namespace tavik::setting
