/*
 * Shows the frame rate in a text label that it creates under its own object. Update keeps a
 * smoothed frame time, and LateUpdate writes it out and places the label again from the main
 * camera's current view, so the label follows camera movement and zoom.
 */
#include "game/presentation/FPSDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <cstdlib>
#include <spdlog/fmt/fmt.h>

namespace game {

// A delta of zero or less reads as 0 fps instead of dividing by zero; 0.02 gives "50 fps (20.0 ms
// )".
std::string FPSDisplay::FormatText(float smoothedDelta) {
    const float fps = smoothedDelta > 0.0f ? 1.0f / smoothedDelta : 0.0f;
    return fmt::format("{:.0f} fps ({:.1f} ms )", fps, smoothedDelta * 1000.0f);
}

void FPSDisplay::Awake() {
    const char* setting = std::getenv("CARWASH_FPS");
    m_visible = setting != nullptr && std::string(setting) == "1";
    engine::GameObject* label = engine::GameObject::Create("FPSDisplayText", transform());
    m_text = label->AddComponent<engine::TextRenderer>([](engine::TextRenderer& t) {
        t.SetColor({0.0f, 0.0f, 0.5f, 1.0f});
        t.SetSortingOrder(32000);  // above everything, the fade cover included
    });
}

void FPSDisplay::Update() {
    // Closes a tenth of the gap each frame. Starting from 0, steady 0.02 s frames give 0.002
    // first, so the reading begins near 500 fps and settles towards 50.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (engine::Input::GetKeyDown("f")) m_visible = !m_visible;
}

void FPSDisplay::LateUpdate() {
    engine::TextRenderer* text = m_text.get();
    const engine::Camera* cam = engine::Camera::main();
    if (text == nullptr) return;
    text->SetEnabled(m_visible && cam != nullptr);
    if (!m_visible || cam == nullptr) return;
    text->SetText(FormatText(deltaTime));
    const float screenH = 2.0f * cam->orthographicSize();
    text->SetLineHeight(screenH / 20.0f);
    // Anchor the label's left edge a box of screen height / 50 in from the top-left corner.
    const engine::Vector3 corner = cam->ViewportToWorldPoint({0.0f, 1.0f, 1.0f});
    // Measured after the text and line height are set, since the width depends on both.
    const float halfW = text->bounds().size().x / 2.0f;
    text->transform()->SetPosition({corner.x + screenH / 50.0f + halfW, corner.y - screenH / 50.0f - screenH / 40.0f, corner.z});
}

}  // namespace game
