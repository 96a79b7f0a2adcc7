#pragma once

namespace game {

// The menu's sound switch, the car chosen in the menu and the car last taken into the game.
class ConfigGames {
public:
    static inline int selectedCarID = 1;  // not stored
    static inline bool isSound = true;
    static inline int prevPlayCarID = 1;
    static inline bool isInit = false;

    static void Init();

    static bool IsSound();
    // Pushes the switch down to music, sound effects and voices.
    static void SetIsSound(bool value);
    static int PrevPlayCarID();
    static void SetPrevPlayCarID(int value);
};

}  // namespace game
