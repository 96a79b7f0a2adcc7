#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "sdk/settings/Button.h"
#include "sdk/settings/EButtonType.h"

#include <string>

namespace tavik::setting {

class AViewOthers;

// The pieces the panel's scene is made of, each made in one place: text, pictures, plates, buttons and
// the frame of an overlay.
class SettingsParts {
public:
    static constexpr engine::Color kInk = engine::Color::FromBytes(0x2E, 0x2A, 0x45);  // plum: text on light
    static constexpr engine::Color kInkSoft = engine::Color::FromBytes(0x5E, 0x5A, 0x7A);
    static constexpr float kPlateCorner = 0.089f;  // the plate picture's corner at 1080 px: 48 px
    static constexpr float kDisc = 0.38f;           // a round-cornered button: 205 px on a 1080-pixel-high screen
    static constexpr float kLabelHeight = 0.075f;

    static engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector3 position);
    static engine::TextRenderer* Text(engine::Transform* parent, const std::string& text, engine::Vector3 position,
                                      float height, engine::Color color, int order);
    // A "settings/<name>" picture at its own size (or `width` wide when given).
    static engine::SpriteRenderer* Picture(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                                           int order, float width = 0.0f);
    // A one-colour rectangle of that size (the dimming background, the fader, a sheet); the renderer's own
    // colour stays white, free for fades.
    static engine::SpriteRenderer* Solid(engine::Transform* parent, engine::Vector3 position, engine::Vector2 size,
                                         engine::Color color, int order);
    // A plate ("white", "blue", ...) of any size.
    static engine::GameObject* Plate(engine::Transform* parent, const std::string& colour, engine::Vector3 position,
                                     engine::Vector2 size, int order, float corner = kPlateCorner);
    static engine::GameObject* Card(engine::Transform* parent, engine::Vector3 position, engine::Vector2 size, int order);

    // A button object of that role with a collider of `size`; its look is added by the caller.
    template <typename T>
    static T* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector3 position, EButtonType type,
                         engine::Vector2 size) {
        engine::GameObject* go = Node(name, parent, position);
        go->AddComponent<engine::BoxCollider2D>([&](engine::BoxCollider2D& c) { c.SetSize(size); });
        return go->AddComponent<T>([&](T& b) { b.me_buttonType = type; });
    }
    // A square plate with an icon, and a label under it when one is given.
    template <typename T>
    static T* IconButton(const std::string& name, engine::Transform* parent, engine::Vector3 position, EButtonType type,
                         const std::string& colour, const std::string& icon, const std::string& label, int order,
                         float size = kDisc) {
        T* button = MakeButton<T>(name, parent, position, type, {size, size});
        AddIconLook(button->transform(), colour, icon, label, order, size);
        return button;
    }
    static void AddIconLook(engine::Transform* button, const std::string& colour, const std::string& icon,
                            const std::string& label, int order, float size);

    // An overlay's root at depth `z` (nearer the camera is in front) with its view of type T and the frame
    // every overlay shares: the dimming background with its touch catcher, the sliding panel and the body
    // inside it (at `bodyY` below the panel's top).
    template <typename T>
    static T* Overlay(const std::string& name, float z, float bodyY, int order) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->transform()->SetLocalPosition({0.0f, 0.0f, z});
        T* view = root->AddComponent<T>();
        OverlayFrame(*view, bodyY, order);
        return view;
    }
    static void OverlayFrame(AViewOthers& view, float bodyY, int order);
    // An overlay's exit button against the left or the right screen edge, `y` below the panel's top.
    static engine::GameObject* OverlayExit(AViewOthers& view, bool left, float y, int order);
};

}  // namespace tavik::setting
