/*
 * Replaces one level with another while the screen is covered. CreateLevel records the request and
 * destroys the old level, and a routine builds and activates the new one a frame later.
 */
#include "game/shell/LevelPrefabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/shell/GameMainClass.h"
#include "sdk/ads/entry/TavikSupport.h"

namespace game {

void LevelPrefabController::Awake() {
    instance = this;
    if (isLoadFromAwake) CreateLevel(startFrom, nullptr);
}

LevelPrefabController::~LevelPrefabController() {
    if (instance == this) instance = nullptr;
}

void LevelPrefabController::CreateLevel(LEVEL_TYPE type, GameMainClass* currentContainer) {
    // Returns before anything is destroyed, so the old level stays until the application ends.
    if (type == LEVEL_TYPE::Exit) {
        engine::Application::Quit();
        return;
    }
    levelType = type;
    if (currentContainer != nullptr) {
        prevLevelType = currentContainer->curentLevel;
        engine::Object::Destroy(currentContainer->gameObject());
    }
    // No interstitial precedes the first level this controller creates.
    if (!m_isFirst) tavik::ads::sdk::TavikSupport::InterstitialShow(nullptr);
    m_isFirst = false;
    StartRoutine("CreateLevel", CreateLevelRoutine());
}

// GameScene's list has no CarSelect template, for example, so that request starts Menu, its first
// entry. The result points into list_GamesMainPrefabs and holds only while the list is unchanged.
const LevelTemplate* LevelPrefabController::FindTemplate(LEVEL_TYPE type) const {
    for (const LevelTemplate& t : list_GamesMainPrefabs)
        if (t.build && t.curentLevel == type) return &t;
    // No match starts the first template; an empty first slot would leave the player on a covered
    // screen, so the first usable one is taken instead.
    for (const LevelTemplate& t : list_GamesMainPrefabs) {
        if (!t.build) continue;
        engine::Log::Warning("No level template for level {}; starting {}", static_cast<std::int32_t>(type), t.name);
        return &t;
    }
    return nullptr;
}

engine::Routine LevelPrefabController::CreateLevelRoutine() {
    co_await engine::WaitForFrames{1};
    // levelType is read after the wait, so the latest request decides.
    const LevelTemplate* chosen = FindTemplate(levelType);
    if (chosen == nullptr) {
        engine::Log::Error("The level template list has no usable entry");
        co_return;
    }
    engine::GameObject* level = chosen->build();
    if (level == nullptr) co_return;
    level->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    // Activated last, so the level starts running only when it is complete and placed at the
    // origin.
    level->SetActive(true);
}

}  // namespace game
