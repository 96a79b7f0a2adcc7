#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/GameMainClass.h"
#include "game/shell/LevelTemplate.h"

#include <string>

namespace game {

// A level that shows a coloured background with its name and completes on a tap, standing in for a
// level whose scene is not built yet so the whole chain of levels can be played.
class Placeholder_General : public GameMainClass {
public:
    // A template of that level with its place in the chain.
    static LevelTemplate MakeTemplate(const std::string& title, LEVEL_TYPE current, LEVEL_TYPE prev, LEVEL_TYPE next, engine::Color background);

    void OnTouchSimple_Down(const std::vector<engine::Touch>& touches, int objectDownCount) override;
    void Update() override;
    // Its buttons (the menu's link to the gallery) take touches from here on.
    void OnSceneStart() override;

    // The menu's button to the settings panel; none on the other levels.
    engine::Ref<engine::SpriteRenderer> siteButton;

private:
    bool IsOnSiteButton(const std::vector<engine::Touch>& touches) const;
    bool m_started = false;
};

}  // namespace game
