/*
 * Places a row of objects along x from their measured widths. Init sums the widths, derives the
 * borders and the gap, and then walks the list from one end, moving a running x past each object.
 * The borders are centred on 0, not on the camera's position, so the row lies around the parent's
 * origin or the world's, depending on isLocalPos.
 */
#include "game/presentation/PanelPosition.h"

#include "game/presentation/UsefulFeatures.h"

#include <algorithm>

namespace game {

void PanelPosition::Init() {
    objectsLength = GetObjectsLength();
    const float width = sizeType == SIZE_TYPE::Fixed ? fixedSize : UsefulFeatures::CameraSize().x;
    borderLeft = leftMargin - width / 2.0f;
    borderRight = width / 2.0f - rightMargin;
    // Needs objectsLength and both borders, so it comes after them. Width 10 with margins of 1
    // gives borders -4 and 4.
    distanceBetween = GetDistanceBetween();
    switch (aligmentType) {
        case ALIGMENT_TYPE::left:
        case ALIGMENT_TYPE::width: Aligment_Left(borderLeft, distanceBetween); break;
        case ALIGMENT_TYPE::center: Aligment_Center(); break;
        case ALIGMENT_TYPE::right: Aligment_Right(borderRight, distanceBetween); break;
        case ALIGMENT_TYPE::none: break;
    }
}

float PanelPosition::GetObjectsLength() {
    float length = 0.0f;
    for (auto& osg : list_OSG)
        if (osg) length += osg->Size().x;
    return length;
}

float PanelPosition::GetDistanceBetween() {
    if (!isUseAutoScale) return distanceBetween_Max;
    const auto gaps = static_cast<float>(list_OSG.size()) - 1.0f;
    // One object has no gap to share the room with.
    if (gaps <= 0.0f) return distanceBetween_Min;
    // Three objects of width 2 between -4 and 4 leave (8 - 6) / 2 = 1 per gap. When the objects do
    // not fit, the result is negative and the minimum gap wins, so the row may run past the
    // border.
    const float free = (borderRight - borderLeft - objectsLength) / gaps;
    // std::clamp needs its low bound not above the high one; the inner max keeps that true when
    // the maximum is set below the minimum.
    return std::clamp(free, distanceBetween_Min, std::max(distanceBetween_Min, distanceBetween_Max));
}

void PanelPosition::Aligment_Left(float posx, float _distanceBetween) {
    for (auto& ref : list_OSG) {
        objectSizeGetter* osg = ref.get();
        if (osg == nullptr) continue;
        const float half = osg->Size().x / 2.0f;
        posx += osg->GetLocalDistance(0, 0).x + half;
        SetPos(osg, posx);
        posx += half + _distanceBetween;
    }
}

void PanelPosition::Aligment_Right(float posx, float _distanceBetween) {
    // Walks backwards so that the last object in the list stands at the right border and the order
    // on screen stays that of the list.
    for (auto it = list_OSG.rbegin(); it != list_OSG.rend(); ++it) {
        objectSizeGetter* osg = it->get();
        if (osg == nullptr) continue;
        const float half = osg->Size().x / 2.0f;
        posx -= osg->GetLocalDistance(0, 0).x + half;
        SetPos(osg, posx);
        posx -= half + _distanceBetween;
    }
}

void PanelPosition::Aligment_Center() {
    const float count = static_cast<float>(list_OSG.size());
    // Starts half the row's length left of 0: widths of 6 and two gaps of 1 start at -4. The
    // margins matter here only through the gap.
    Aligment_Left(-(objectsLength + distanceBetween * (count - 1.0f)) / 2.0f, distanceBetween);
}

void PanelPosition::Aligment_Width() { Aligment_Left(borderLeft, distanceBetween); }

void PanelPosition::SetPos(objectSizeGetter* tmp, float posx) {
    engine::Transform* t = tmp->_transform ? tmp->_transform.get() : tmp->transform();
    if (isLocalPos) {
        engine::Vector3 p = t->localPosition();
        p.x = posx;
        t->SetLocalPosition(p);
    } else {
        engine::Vector3 p = t->position();
        p.x = posx;
        t->SetPosition(p);
    }
}

}  // namespace game
