#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"

#include <vector>

namespace engine {

// An orthographic camera looking along +z. Screen points are pixels from the bottom left of the
// screen; viewport points run from 0 to 1 over the camera's own rectangle of the screen.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Width over height of the camera's part of the screen.
    float aspect() const;
    Rect rect() const { return m_rect; }
    void SetRect(Rect normalized) { m_rect = normalized; }
    Rect pixelRect() const;
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    ClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(ClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }
    // Bit per layer that this camera draws.
    unsigned cullingMask() const { return m_cullingMask; }
    void SetCullingMask(unsigned mask) { m_cullingMask = mask; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // For an orthographic camera the ray starts on the near plane under the point and runs along +z.
    Ray ScreenPointToRay(Vector3 screen) const;
    float nearClipPlane() const { return m_near; }

    // The enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_orthographicSize = 5.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_depth = 0.0f;
    float m_near = 0.3f;
    ClearFlags m_clearFlags = ClearFlags::SolidColor;
    Color m_background{0.19f, 0.30f, 0.47f, 1.0f};
    unsigned m_cullingMask = ~0u;
};

}  // namespace engine
