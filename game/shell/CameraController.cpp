/*
 * Publishes the scene's camera holder to the touch code and to screen placement, and computes the
 * corners of a rotated camera view. Awake sets the static links, so code that depends on them has
 * to run after it.
 */
#include "game/shell/CameraController.h"

#include "game/presentation/ObjectPosition.h"

#include <cmath>

namespace game {
namespace {

// Screen placement asks for the interface camera the scene set, not the main camera stand-in of GuiCamera.
engine::Camera* InterfaceCamera() { return CameraController::instance != nullptr ? CameraController::instance->guiCamera.get() : nullptr; }

}  // namespace

void CameraController::Awake() {
    instance = this;
    ITouchCameras::current = this;
    // A function is handed over instead of a camera, so each lookup sees the current instance and
    // yields null once it is gone.
    ObjectPosition::interfaceCamera = &InterfaceCamera;
    BanerUpdate();
}

CameraController::~CameraController() {
    if (instance == this) instance = nullptr;
}

engine::Camera* CameraController::GuiCamera() {
    if (!guiCamera) guiCamera = engine::Camera::main();
    return guiCamera.get();
}

void CameraController::BanerUpdate() {
    if (banerSampleSR) banerSampleSR->SetEnabled(true);
}

// Steps half the width along the rotated view axis, then half the height at a right angle to it.
// For a size of 4 by 2 at the origin, top_right is (2, 1) at angle 0 and (-1, 2) at 90 degrees. A
// value outside the four corners gives the origin.
engine::Vector3 CameraController::GetCameraCorner(CAMERA_CORNER corner, engine::Vector2 cameraSize, engine::Vector2 cameraPosition,
                                                  float cameraAngle) const {
    const auto index = static_cast<std::int32_t>(corner);
    if (index < 0 || index > 3) return {0.0f, 0.0f, 0.0f};
    const float a = cameraAngle * 0.017453292f;
    const float w = cameraSize.x / 2.0f;
    const float h = cameraSize.y / 2.0f;
    const bool right = corner == CAMERA_CORNER::top_right || corner == CAMERA_CORNER::bottom_right;
    const bool top = corner == CAMERA_CORNER::top_left || corner == CAMERA_CORNER::top_right;
    engine::Vector2 p = cameraPosition;
    const engine::Vector2 along{w * std::cos(a), w * std::sin(a)};
    p = right ? p + along : p - along;
    const float b = top ? 1.5707963f : -1.5707963f;
    p += engine::Vector2{h * std::cos(a + b), h * std::sin(a + b)};
    return {p.x, p.y, 0.0f};
}

}  // namespace game
