#pragma once

namespace game {

// The game scene (build index 2): the cameras, the fade cover, the long-lived controllers and the level
// templates, from which the first level is created.
class GameScene {
public:
    static constexpr int kBuildIndex = 2;
    static void Build();
    static void Register();
};

}  // namespace game
