/*
 * Fills the language overlay from the packaged table and passes the player's choice on.
 * GetdbLanguageData reads the table on first use and hands the kept result to later callers,
 * TavikSetting among them. Init turns the entries into buttons, Show marks the stored language
 * before the overlay slides up, and a press marks the new one and sends it to ViewMain, which
 * stores it. The view keeps its own copy of the table for the flag lookups and the count that
 * ViewMain uses.
 */
#include "sdk/settings/ViewLanguage.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "sdk/settings/SystemLanguage.h"
#include "sdk/settings/TavikSetting.h"
#include "sdk/settings/TdbLangiage.h"
#include "sdk/settings/ViewMain.h"

namespace tavik::setting {
namespace {

// The table as read in this run: the package does not change while the game runs, and a table at fault
// is reported once, not by every reader.
struct ReadTable {
    // Kept apart from the languages because a failed read also leaves them without a value;
    // without it each call would read again.
    bool read = false;
    std::optional<std::vector<dbLanguageData>> languages;
};

std::optional<std::vector<dbLanguageData>> ReadLanguageTable() {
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

}  // namespace

std::optional<std::vector<dbLanguageData>> ViewLanguage::GetdbLanguageData() {
    ReadTable& table = engine::EngineContext::Get<ReadTable>();
    if (!table.read) {
        table.languages = ReadLanguageTable();
        table.read = true;
    }
    return table.languages;
}

ViewLanguage::~ViewLanguage() {
    if (mc_this == this) mc_this = nullptr;
}

void ViewLanguage::Init() {
    // Registered first and hidden last, after the buttons have been made under the body.
    mc_this = this;
    PrepareOverlay();
    LoadLanguage();
    Hide();
}

void ViewLanguage::SetOrientation() {
    // The base layout runs first, so the y set below is the one that stands; x and z are kept as
    // it left them.
    AView::SetOrientation();
    if (!BodyShrinks() || !mh_transBodyF) return;
    engine::Vector3 p = mh_transBodyF->localPosition();
    p.y = m_tallBodyY;
    mh_transBodyF->SetLocalPosition(p);
}

void ViewLanguage::LoadLanguage() {
    ml_dbLanguageData = GetdbLanguageData();
    const int count = _dbLanguageDataCount();
    // Without a button template no buttons are made, but the table is still loaded and counted.
    for (int i = 0; i < count && mc_buttonLanguageOR; ++i) {
        const dbLanguageData& data = (*ml_dbLanguageData)[static_cast<std::size_t>(i)];
        ButtonLanguage* button = mc_buttonLanguageOR(mh_transBody ? mh_transBody.get() : transform());
        if (button == nullptr) continue;
        // Even entries go left and odd ones right, and two share a row: entry 3 lands at x 0.55, y
        // -0.5 - 0.25 = -0.75.
        button->Init(i % 2 == 0 ? -kColumnX : kColumnX, kFirstRowY - kRowStep * static_cast<float>(i / 2), data);
        // A provisional mark on the first language; Show replaces it with the stored one.
        button->SetSelected(data._languageID() == ml_dbLanguageData->front()._languageID());
        ml_buttonLanguageItems.emplace_back(button);
    }
    // A stored Unknown, left from a time without a usable table, becomes the first listed
    // language; with no entries it stays Unknown.
    if (TavikSetting::GetLanguage() == SystemLanguage::Unknown)
        TavikSetting::SetLanguage(count > 0 ? ml_dbLanguageData->front()._languageID() : SystemLanguage::Unknown);
}

void ViewLanguage::Show() {
    SetSelected(TavikSetting::GetLanguage());
    ShowAndSlideUp();
}

void ViewLanguage::SetSelected(int _languageID) {
    for (const engine::Ref<ButtonLanguage>& button : ml_buttonLanguageItems)
        if (button) button->SetSelected(button->_languageID() == _languageID);
}

std::shared_ptr<engine::Sprite> ViewLanguage::GetLanguageIcon(int _language) const {
    if (!ml_dbLanguageData) return nullptr;
    for (const dbLanguageData& data : *ml_dbLanguageData)
        if (data._languageID() == _language) return data._flagIcon();
    return nullptr;
}

void ViewLanguage::OnClick(Button* _button) {
    switch (_button->_eButtonType()) {
        case EButtonType::Language:
            if (auto* language = dynamic_cast<ButtonLanguage*>(_button)) {
                // The callback holds a checked reference and a copy of the number, so it needs
                // neither a living view nor the button when it runs.
                const engine::Ref<ViewLanguage> self(this);
                const int id = language->_languageID();
                _button->Click([self, id] {
                    if (!self) return;
                    self->SetSelected(id);
                    // The main view is handed out as its interface, hence the cast; with no main
                    // view the choice is marked but not stored.
                    if (auto* main = dynamic_cast<ViewMain*>(ViewMain::_get())) main->SetLanguage(id);
                });
            }
            break;
        case EButtonType::Exit:
            // A press during a slide is dropped, so a second slide does not start over a running
            // one.
            if (!IsSliding()) IESccrollDown(false);
            break;
        default:
            break;
    }
}

}  // namespace tavik::setting
