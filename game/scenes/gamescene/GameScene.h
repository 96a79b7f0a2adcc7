#pragma once

#include <string>
#include <vector>

namespace game {

// The game scene (build index 2): the cameras, the fade cover, the long-lived controllers and the level
// templates, from which the first level is created.
class GameScene {
public:
    static constexpr int kBuildIndex = 2;
    static void Build();
    static void Register();
    // The level template the scene starts at, by its name; false (and the start unchanged) for a name
    // that is not one of LevelNames().
    static bool SetStartLevel(const std::string& name);
    static std::vector<std::string> LevelNames();
};

}  // namespace game
