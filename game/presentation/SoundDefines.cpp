/*
 * Maps a sound type to its resource name by table position.
 */
#include "game/presentation/SoundDefines.h"

#include <array>

namespace game {

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
    // The order must follow the enum from autodrying = 100 without gaps: button = 103 reads index
    // 3, while NONE gives -100 and falls outside.
    static constexpr std::array<const char*, 11> names = {
        "autodrying",     "autowash",      "beep",          "button",       "painting_brush",       "painting_disk",
        "painting_sticker", "washing_brush", "washing_wisp", "Cars/Car_Move", "Cars/Car_Show_Complete"};
    const int index = static_cast<int>(type) - static_cast<int>(SOUND_TYPE::autodrying);
    if (index < 0 || index >= static_cast<int>(names.size())) return "";
    return names[static_cast<std::size_t>(index)];
}

}  // namespace game
