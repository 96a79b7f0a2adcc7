#pragma once

#include <cstdint>

namespace engine {

enum class EaseType : std::int32_t {
    linear,
    easeInSine, easeOutSine, easeInOutSine,
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    easeInBounce, easeOutBounce, easeInOutBounce,
};

// The standard easing curves, evaluable on their own: Evaluate(type, 0) is 0 and Evaluate(type, 1) is 1;
// back and elastic overshoot in between.
class Ease {
public:
    static float Evaluate(EaseType type, float t);
    static float Evaluate(EaseType type, float start, float end, float t) { return start + (end - start) * Evaluate(type, t); }
};

}  // namespace engine
