#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/presentation/objectSizeGetter.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace game {

// Works out, once, where its object stands when shown and when hidden: against an edge or corner of the
// camera view, or its centre, moved by an offset and by the object's measured size.
class ObjectPosition : public engine::Component {
public:
    enum class MARGIN_TYPE : std::int32_t {
        None = 0,
        Left = 1,
        Right = 2,
        Top = 3,
        Bottom = 4,
        Top_left = 5,
        Top_right = 6,
        Bottom_left = 7,
        Bottom_right = 8,
        Center = 9,
    };
    enum class CAMERA_TYPE : std::int32_t { ui = 0, main = 1 };
    enum class VISIBLE_TYPE : std::int32_t { show = 0, hide = 1 };
    // When a computed position is taken.
    enum class USING_TYPE : std::int32_t { allways = 0, outside_x = 1, outside_y = 2, outside_xy = 3, never = 4 };

    // The interface camera, or nullptr when there is none. The camera holder is above this folder, so it
    // installs the lookup when it is made; without one the main camera serves.
    static inline engine::Camera* (*interfaceCamera)() = nullptr;
    // The ad banner's height as a fraction of the screen height; the SDK's answer unless replaced.
    static float (*bannerHeight)();

    engine::Ref<engine::Transform> _transform;
    engine::Ref<objectSizeGetter> script_objectSizeGetter;
    CAMERA_TYPE useCameraType = CAMERA_TYPE::ui;
    MARGIN_TYPE showMarginType = MARGIN_TYPE::None;
    USING_TYPE _showUsingType = USING_TYPE::allways;
    MARGIN_TYPE hideMarginType = MARGIN_TYPE::None;
    USING_TYPE _hideUsingType = USING_TYPE::allways;
    engine::Vector2 showOffset;
    engine::Vector2 hideOffset;
    VISIBLE_TYPE startVisibleType = VISIBLE_TYPE::show;
    bool isLocal = false;
    engine::Vector3 showPos;
    engine::Vector3 hidePos;

    engine::Vector3 ShowPos() const { return showPos; }
    engine::Vector3 HidePos() const { return hidePos; }

    // Computes both positions and places the object at the one of startVisibleType.
    void Init();
    void CalculateShowPos();
    // The hide position starts from the show position.
    void CalculateHidePos();
    void SetShowPos();
    void SetHidePos();
    void SetShowPos(engine::Vector3 pos) { showPos = pos; }

    engine::Vector3 GetPos(MARGIN_TYPE type, VISIBLE_TYPE visibleType, engine::Vector3 position);
    engine::Vector3 CheckByUsing(engine::Vector3 newpos, engine::Vector3 oldpos, VISIBLE_TYPE visibleType);
    engine::Vector3 GetCameraPosition() const;

    void Awake() override;

private:
    engine::Transform* Owner() const;
    engine::Vector3 GetEdgePos(MARGIN_TYPE type, VISIBLE_TYPE visibleType, engine::Vector3 p);
    // The vector from the point (a, b) of the measured box to the object's own position.
    engine::Vector3 Distance(float a, float b) const;
    void Place(engine::Vector3 pos);
};

}  // namespace game
