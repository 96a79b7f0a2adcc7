/*
 * Holds the settings of a row layout together with the values worked out from them. Init reads the
 * settings, fills objectsLength, the borders and distanceBetween, and moves the objects. Nothing
 * here watches for later changes, so Init has to run again after a setting or an object's size
 * changes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/presentation/objectSizeGetter.h"

#include <cstdint>
#include <vector>

namespace game {

// Lays out a row of measured objects side by side between two borders.
class PanelPosition : public engine::Component {
public:
    enum class SIZE_TYPE : std::int32_t { Camera = 0, Fixed = 1 };
    // left and width run the same layout from the left border; none still computes the values but
    // moves nothing.
    enum class ALIGMENT_TYPE : std::int32_t { none = 0, left = 1, center = 2, right = 3, width = 4 };

    SIZE_TYPE sizeType = SIZE_TYPE::Camera;
    float fixedSize = 0.0f;
    ALIGMENT_TYPE aligmentType = ALIGMENT_TYPE::center;
    bool isLocalPos = true;
    // When false, the gap is distanceBetween_Max, whatever room there is.
    bool isUseAutoScale = true;
    engine::Ref<engine::Transform> scaleContainerTransform;
    float leftMargin = 0.0f;
    float rightMargin = 0.0f;
    float distanceBetween_Min = 0.0f;
    float distanceBetween_Max = 0.0f;
    std::vector<engine::Ref<objectSizeGetter>> list_OSG;
    float objectsLength = 0.0f;
    float borderLeft = 0.0f;
    float borderRight = 0.0f;
    float distanceBetween = 0.0f;

    void Init();
    float GetObjectsLength();
    float GetDistanceBetween();
    void Aligment_Left(float posx, float _distanceBetween);
    void Aligment_Right(float posx, float _distanceBetween);
    void Aligment_Center();
    void Aligment_Width();
    void SetPos(objectSizeGetter* tmp, float posx);
};

}  // namespace game
