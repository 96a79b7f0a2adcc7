/*
 * Turns the main camera's aspect into one scale factor and applies it to the object and its
 * placement offset.
 */
#include "game/presentation/ObjecAutoScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {
namespace {
constexpr float kWideAspect = 0.5625f;   // 9:16, and anything wider, keeps the full size
constexpr float kNarrowAspect = 0.45f;   // 9:20 and narrower take the smallest
constexpr float kNarrowScale = 0.75f;
}  // namespace

// Both differences are negative on narrow screens, so t grows from 0 to 1 as the view narrows. An
// aspect of 0.50625 gives t = 0.5 and a scale of 0.875.
float ObjecAutoScaler::GetScale(float aspect) {
    const float t = std::clamp((aspect - kWideAspect) / (kNarrowAspect - kWideAspect), 0.0f, 1.0f);
    return 1.0f + (kNarrowScale - 1.0f) * t;
}

void ObjecAutoScaler::Awake() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Warning("ObjecAutoScaler on '{}': no main camera to read the screen shape from", gameObject()->name());
        return;
    }
    const float k = GetScale(camera->aspect());
    if (k == 1.0f) return;
    // Replaces the local scale instead of multiplying it; at full size the early return leaves the
    // existing scale alone.
    transform()->SetLocalScale({k, k, k});
    if (script_ObjectPosition) script_ObjectPosition->showOffset = script_ObjectPosition->showOffset * k;
}

}  // namespace game
