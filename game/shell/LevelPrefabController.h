#pragma once

#include "engine/routine/Behaviour.h"
#include "game/shell/LEVEL_TYPE.h"
#include "game/shell/LevelTemplate.h"

#include <vector>

namespace game {

class GameMainClass;

// Owns the level templates and creates and destroys the levels of the game scene.
class LevelPrefabController : public engine::Behaviour {
public:
    static inline LevelPrefabController* instance = nullptr;
    // The level left by the most recent change; kept across reloads of the game scene.
    static inline LEVEL_TYPE prevLevelType = LEVEL_TYPE::None;

    LEVEL_TYPE startFrom = LEVEL_TYPE::Menu;
    bool isLoadFromAwake = false;
    std::vector<LevelTemplate> list_GamesMainPrefabs;
    LEVEL_TYPE levelType = LEVEL_TYPE::None;

    void CreateLevel(LEVEL_TYPE type, GameMainClass* currentContainer);

    void Awake() override;
    ~LevelPrefabController() override;

private:
    engine::Routine CreateLevelRoutine();
    const LevelTemplate* FindTemplate(LEVEL_TYPE type) const;
    bool m_isFirst = true;
};

}  // namespace game
