#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/ITouchCameras.h"

#include <cstdint>

namespace game {

// Holds the game's two cameras so that other parts reach them without searching.
class CameraController : public engine::Component, public ITouchCameras {
public:
    enum class CAMERA_CORNER : std::int32_t { top_left = 0, top_right = 1, bottom_left = 2, bottom_right = 3 };

    static inline CameraController* instance = nullptr;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::Transform> mainCameraTransform;
    engine::Ref<engine::Transform> guiCameraTransform;
    engine::Ref<engine::SpriteRenderer> banerSampleSR;

    // The interface camera, or the engine's main camera when the scene set none (then kept).
    engine::Camera* GuiCamera();
    engine::Vector3 GetCameraCorner(CAMERA_CORNER corner, engine::Vector2 cameraSize, engine::Vector2 cameraPosition, float cameraAngle) const;
    void BanerUpdate();

    engine::Camera* GetTouchMainCamera() override { return mainCamera.get(); }
    engine::Camera* GetTouchGuiCamera() override { return GuiCamera(); }

    void Awake() override;
    ~CameraController() override;
};

}  // namespace game
