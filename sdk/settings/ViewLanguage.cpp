#include "sdk/settings/ViewLanguage.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "sdk/settings/TdbLangiage.h"

namespace tavik::setting {

std::optional<std::vector<dbLanguageData>> ViewLanguage::GetdbLanguageData() {
    const std::optional<std::string> text = engine::Resources::LoadText("db/dbLanguage");
    if (!text) return std::nullopt;  // the loader has said so
    if (text->empty()) {
        engine::Log::Warning("language table db/dbLanguage is empty");
        return std::nullopt;
    }
    const std::optional<TdbLangiage> table = TdbLangiage::FromJson(*text);
    if (!table) return std::nullopt;
    return table->Apply();
}

}  // namespace tavik::setting
