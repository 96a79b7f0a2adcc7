#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class TweenType { Position, LocalPosition, Scale, Rotation, Color, Value };
enum class LoopType { none, loop, pingPong };

// Everything one tween needs. Unset `from` values start from the target's current state.
struct TweenParams {
    TweenType type = TweenType::Value;
    std::optional<Vector3> from;  // position, local position, scale; rotation uses z (degrees)
    Vector3 to;
    std::optional<Color> fromColor;  // colour of the target's sprite and text renderers
    Color toColor;
    float fromValue = 0.0f;  // plain value tweens
    float toValue = 0.0f;

    float time = 1.0f;
    float speed = 0.0f;  // when above 0 the duration is distance / speed
    float delay = 0.0f;
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    bool ignoreTimeScale = false;
    std::string name;

    // Start runs when the delay is over (each cycle of a loop); update after every step with the
    // current value (plain values) or the eased progress; complete at the end of each cycle.
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace engine
