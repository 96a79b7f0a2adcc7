#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace tavik::setting {

// One language of the packaged language table.
class dbLanguageData {
public:
    dbLanguageData(int languageID, std::string name) : m_languageID(languageID), m_name(std::move(name)) {}

    int _languageID() const { return m_languageID; }
    const std::string& _name() const { return m_name; }
    // Loaded on every read, from "db/iconFlag/" + the language's list name; none when missing.
    std::shared_ptr<engine::Sprite> _flagIcon() const;

private:
    int m_languageID = 0;
    std::string m_name;
};

}  // namespace tavik::setting
