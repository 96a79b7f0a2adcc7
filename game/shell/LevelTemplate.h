#pragma once

#include "game/shell/LEVEL_TYPE.h"

#include <functional>
#include <string>

namespace engine { class GameObject; }

namespace game {

// A level template: which level it is, and the builder that makes an inactive copy of it whose root
// carries the level controller. An entry without a builder is an empty slot of the list.
struct LevelTemplate {
    std::string name;
    LEVEL_TYPE curentLevel = LEVEL_TYPE::None;
    std::function<engine::GameObject*()> build;
};

}  // namespace game
