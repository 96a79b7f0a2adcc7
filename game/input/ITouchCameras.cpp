/*
 * Asks the registered holder again on each call, so a holder that registers or goes away later
 * counts from the next call on.
 */
#include "game/input/ITouchCameras.h"

#include "engine/render/Camera.h"

namespace game {

engine::Camera* ITouchCameras::MainCamera() {
    engine::Camera* camera = current ? current->GetTouchMainCamera() : nullptr;
    return camera != nullptr ? camera : engine::Camera::main();
}

engine::Camera* ITouchCameras::GuiCamera() {
    engine::Camera* camera = current ? current->GetTouchGuiCamera() : nullptr;
    return camera != nullptr ? camera : engine::Camera::main();
}

}  // namespace game
