/*
 * Keeps one point in three coordinate systems and does arithmetic on all three at once. Setting a
 * screen or world point derives the other two through the given camera, so points can be compared
 * only if they came from the same one. The touch controller subtracts a finger's previous point
 * from its current one and averages the results to drag an object.
 */
#include "game/input/PositionStruct.h"

#include "engine/render/Camera.h"

namespace game {

engine::Vector3 PositionStruct::GetPos(COORDINATE_USING_TYPE coordinateType) const {
    switch (coordinateType) {
        case COORDINATE_USING_TYPE::viewportPoint: return viewPos;
        case COORDINATE_USING_TYPE::worldPoint: return worldPos;
        case COORDINATE_USING_TYPE::screenPoint: return screenPos;
    }
    // Reached only by a value outside the enum.
    return engine::Vector3::zero();
}

void PositionStruct::SetScreenPos(engine::Vector3 _screenPos, const engine::Camera* camera) {
    screenPos = _screenPos;
    viewPos = camera != nullptr ? camera->ScreenToViewportPoint(_screenPos) : engine::Vector3::zero();
    worldPos = camera != nullptr ? camera->ScreenToWorldPoint(_screenPos) : engine::Vector3::zero();
}

void PositionStruct::SetWorldPos(engine::Vector3 _worldPos, const engine::Camera* camera) {
    worldPos = _worldPos;
    viewPos = camera != nullptr ? camera->WorldToViewportPoint(_worldPos) : engine::Vector3::zero();
    screenPos = camera != nullptr ? camera->WorldToScreenPoint(_worldPos) : engine::Vector3::zero();
}

void PositionStruct::SetPositionStruct(const PositionStruct& positionStruct) { *this = positionStruct; }

void PositionStruct::SetDiff(const PositionStruct& diffStruct) {
    worldPos -= diffStruct.worldPos;
    screenPos -= diffStruct.screenPos;
    viewPos -= diffStruct.viewPos;
}

// An empty list gives zero and a single point passes unchanged; x values 10 and 30 give 20. The
// list must not contain this object, which is zeroed first.
void PositionStruct::SetAverage(const std::vector<PositionStruct>& list_struct) {
    worldPos = screenPos = viewPos = engine::Vector3::zero();
    for (const PositionStruct& p : list_struct) {
        worldPos += p.worldPos;
        screenPos += p.screenPos;
        viewPos += p.viewPos;
    }
    if (list_struct.size() >= 2) {
        const float n = static_cast<float>(list_struct.size());
        worldPos = worldPos / n;
        screenPos = screenPos / n;
        viewPos = viewPos / n;
    }
}

}  // namespace game
