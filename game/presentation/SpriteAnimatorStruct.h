/*
 * Holds the data of an animation, which the animator copies on Play.
 */
#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One frame-by-frame animation of a SpriteAnimator.
struct SpriteAnimatorStruct {
    enum class LOOP_TYPE : std::int32_t { none = 0, loop = 1, pingpong = 2 };

    std::string name;
    LOOP_TYPE loopType = LOOP_TYPE::none;
    // Must be above 0, since the delay is 1 / fps: 10 gives 0.1 seconds.
    float fps = 0.0f;
    std::vector<std::shared_ptr<engine::Sprite>> list_Img;
};

}  // namespace game
