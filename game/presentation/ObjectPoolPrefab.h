#pragma once

#include "engine/resources/Resources.h"

#include <string>

namespace game {

// An object template of a pool: its builder makes one new copy under the given parent, whose root
// carries an ObjectPoolItemList (a ParalaxItem for a parallax layer). A builder may simply call
// engine::Resources::Instantiate with a registered template's name.
struct ObjectPoolPrefab {
    std::string name;
    engine::Resources::TemplateBuilder build;
};

}  // namespace game
