/*
 * Finds a language's flag by turning its id into a name and loading the sprite stored under it.
 */
#include "sdk/settings/dbLanguageData.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "sdk/settings/SystemLanguage.h"

namespace tavik::setting {

std::shared_ptr<engine::Sprite> dbLanguageData::_flagIcon() const {
    return engine::Resources::LoadSprite("db/iconFlag/" + SystemLanguage::Name(m_languageID));
}

}  // namespace tavik::setting
