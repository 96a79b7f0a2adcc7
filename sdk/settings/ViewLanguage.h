#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "sdk/settings/AViewOthers.h"
#include "sdk/settings/ButtonLanguage.h"
#include "sdk/settings/dbLanguageData.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavik::setting {

// The language overlay: the languages of the packaged table in two columns, the selected one marked.
// A choice is stored at once and shown on the main view; the overlay stays until its exit is pressed.
class ViewLanguage : public AViewOthers {
public:
    static constexpr float kColumnX = 0.55f;
    static constexpr float kFirstRowY = -0.5f;
    static constexpr float kRowStep = 0.25f;
    static constexpr float kButtonZ = -0.1f;

    float m_tallBodyY = 0.0f;  // on tall screens the shrunk list hangs this far below the top, under the exit

    // Makes one language button under the given parent (the list's button template).
    std::function<ButtonLanguage*(engine::Transform* parent)> mc_buttonLanguageOR;

    // The languages of "db/dbLanguage", or none when the table is missing, empty or unreadable; read once
    // a run.
    static std::optional<std::vector<dbLanguageData>> GetdbLanguageData();
    static ViewLanguage* _get() { return mc_this; }
    ~ViewLanguage() override;

    void Init() override;
    void SetOrientation() override;
    void Show() override;
    void OnClick(Button* _button) override;
    // Marks the button of that language, and only that one.
    void SetSelected(int _languageID);
    // The flag of the first listed language with that number; none when it is not listed.
    std::shared_ptr<engine::Sprite> GetLanguageIcon(int _language) const;
    // Reads the table and makes a button per language.
    void LoadLanguage();

    int _dbLanguageDataCount() const { return ml_dbLanguageData ? static_cast<int>(ml_dbLanguageData->size()) : 0; }
    const std::vector<engine::Ref<ButtonLanguage>>& _buttons() const { return ml_buttonLanguageItems; }

private:
    static inline ViewLanguage* mc_this = nullptr;

    std::vector<engine::Ref<ButtonLanguage>> ml_buttonLanguageItems;
    std::optional<std::vector<dbLanguageData>> ml_dbLanguageData = std::vector<dbLanguageData>{};
};

}  // namespace tavik::setting
