#include "game/presentation/ObjectPosition.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/presentation/UsefulFeatures.h"
#include "sdk/ads/entry/TavikSupport.h"

#include <cmath>

namespace game {

float (*ObjectPosition::bannerHeight)() = &tavik::ads::sdk::TavikSupport::BannerGetHeight;

void ObjectPosition::Awake() {
    if (!_transform) _transform = transform();
}

engine::Transform* ObjectPosition::Owner() const { return _transform ? _transform.get() : transform(); }

void ObjectPosition::Init() {
    CalculateShowPos();
    CalculateHidePos();
    if (startVisibleType == VISIBLE_TYPE::hide) SetHidePos();
    else SetShowPos();
}

void ObjectPosition::CalculateShowPos() { showPos = GetPos(showMarginType, VISIBLE_TYPE::show, Owner()->position()); }

void ObjectPosition::CalculateHidePos() { hidePos = GetPos(hideMarginType, VISIBLE_TYPE::hide, showPos); }

void ObjectPosition::SetShowPos() { Place(showPos); }

void ObjectPosition::SetHidePos() { Place(hidePos); }

void ObjectPosition::Place(engine::Vector3 pos) {
    if (isLocal) Owner()->SetLocalPosition(pos);
    else Owner()->SetPosition(pos);
}

engine::Vector3 ObjectPosition::Distance(float a, float b) const {
    // Without a measured box the object's own position stands for all of it.
    return script_objectSizeGetter ? script_objectSizeGetter->GetLocalDistance(a, b) : engine::Vector3::zero();
}

engine::Vector3 ObjectPosition::GetPos(MARGIN_TYPE type, VISIBLE_TYPE visibleType, engine::Vector3 position) {
    const bool show = visibleType == VISIBLE_TYPE::show;
    if (isLocal) {
        const engine::Vector3 local = Owner()->localPosition();
        const engine::Vector2 o = show ? showOffset : hideOffset;
        return {local.x + o.x, local.y + o.y, 0.0f};
    }
    // A corner is two edges in turn, each taking or refusing its move by the using rule on its own.
    switch (type) {
        case MARGIN_TYPE::Top_left: return GetPos(MARGIN_TYPE::Left, visibleType, GetPos(MARGIN_TYPE::Top, visibleType, position));
        case MARGIN_TYPE::Top_right: return GetPos(MARGIN_TYPE::Right, visibleType, GetPos(MARGIN_TYPE::Top, visibleType, position));
        case MARGIN_TYPE::Bottom_left:
            return GetPos(MARGIN_TYPE::Left, visibleType, GetPos(MARGIN_TYPE::Bottom, visibleType, position));
        case MARGIN_TYPE::Bottom_right:
            return GetPos(MARGIN_TYPE::Right, visibleType, GetPos(MARGIN_TYPE::Bottom, visibleType, position));
        default: return CheckByUsing(GetEdgePos(type, visibleType, position), position, visibleType);
    }
}

// Shown, an object's outer edge lies on the screen edge moved inward by the offset; hidden, its inner edge
// lies on the screen edge moved outward, so that it is wholly off the screen.
engine::Vector3 ObjectPosition::GetEdgePos(MARGIN_TYPE type, VISIBLE_TYPE visibleType, engine::Vector3 p) {
    const bool show = visibleType == VISIBLE_TYPE::show;
    const engine::Vector3 c = GetCameraPosition();
    const engine::Vector2 view = UsefulFeatures::CameraSize();
    const float w = view.x;
    const float h = view.y;
    const engine::Vector2 o = show ? showOffset : hideOffset;
    const float s = show ? -1.0f : 1.0f;
    const bool safeInset = show && UsefulFeatures::ScreenOrientation() == engine::ScreenOrientation::LandscapeLeft;
    const float safeX = safeInset ? UsefulFeatures::SafeAres().x : 0.0f;
    switch (type) {
        case MARGIN_TYPE::Left: return {c.x - w / 2.0f + Distance(s, 0.0f).x - s * o.x + safeX, p.y, p.z};
        case MARGIN_TYPE::Right: return {c.x + w / 2.0f - Distance(s, 0.0f).x + s * o.x - safeX, p.y, p.z};
        case MARGIN_TYPE::Top: return {p.x, c.y + h / 2.0f - Distance(0.0f, s).y + s * o.y, p.z};
        case MARGIN_TYPE::Bottom: {
            // The SDK gives the banner as a share of the screen height; the view is h world units high.
            const float banner = show && bannerHeight != nullptr ? bannerHeight() * h : 0.0f;
            return {p.x, c.y - h / 2.0f + Distance(0.0f, s).y - s * o.y + banner, p.z};
        }
        case MARGIN_TYPE::Center: return {c.x + o.x, c.y + o.y, p.z};
        default: return p;
    }
}

engine::Vector3 ObjectPosition::CheckByUsing(engine::Vector3 newpos, engine::Vector3 oldpos, VISIBLE_TYPE visibleType) {
    const USING_TYPE usingType = visibleType == VISIBLE_TYPE::show ? _showUsingType : _hideUsingType;
    if (usingType == USING_TYPE::allways) return newpos;
    if (usingType == USING_TYPE::never) return oldpos;
    const engine::Vector3 c = GetCameraPosition();
    // A shown object only ever moves inward from where it stands, a hidden one only outward.
    auto keepOld = [&](float newValue, float oldValue, float centre) {
        const float newDistance = std::fabs(newValue - centre);
        const float oldDistance = std::fabs(oldValue - centre);
        return visibleType == VISIBLE_TYPE::show ? newDistance > oldDistance : newDistance < oldDistance;
    };
    engine::Vector3 result = newpos;
    const bool onX = usingType == USING_TYPE::outside_x || usingType == USING_TYPE::outside_xy;
    const bool onY = usingType == USING_TYPE::outside_y || usingType == USING_TYPE::outside_xy;
    if (onX && keepOld(newpos.x, oldpos.x, c.x)) result.x = oldpos.x;
    if (onY && keepOld(newpos.y, oldpos.y, c.y)) result.y = oldpos.y;
    return result;
}

engine::Vector3 ObjectPosition::GetCameraPosition() const {
    const engine::Camera* camera = nullptr;
    if (useCameraType == CAMERA_TYPE::ui && interfaceCamera != nullptr) camera = interfaceCamera();
    if (camera == nullptr) camera = engine::Camera::main();
    return camera != nullptr ? camera->transform()->position() : engine::Vector3::zero();
}

}  // namespace game
