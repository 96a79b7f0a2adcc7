#pragma once

#include "engine/core/Component.h"

namespace tavik::setting {

// Keeps an object against the left or the right screen edge, whatever the screen's width.
class Stick : public engine::Component {
public:
    static constexpr int kMiddleLeft = 3;  // the platform's text-anchor value for middle-left

    int me_anchor = kMiddleLeft;

    // At creation: x at the left edge for a middle-left anchor, else at the right edge.
    void Awake() override;
};

}  // namespace tavik::setting
