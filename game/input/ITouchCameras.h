#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Where touch input finds the game's main and interface cameras. The scene's camera holder implements
// it and registers itself in `current`; with none registered (or a camera missing) the engine's main
// camera serves.
class ITouchCameras {
public:
    virtual ~ITouchCameras() = default;
    virtual engine::Camera* GetTouchMainCamera() = 0;
    virtual engine::Camera* GetTouchGuiCamera() = 0;

    static inline engine::Ref<ITouchCameras> current;

    static engine::Camera* MainCamera();
    static engine::Camera* GuiCamera();
};

}  // namespace game
