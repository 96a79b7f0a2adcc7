#pragma once

#include "engine/core/Vector3.h"
#include "game/input/COORDINATE_USING_TYPE.h"

#include <vector>

namespace engine {
class Camera;
}

namespace game {

// One point in the world, screen (pixels) and viewport (0..1) systems of one camera.
class PositionStruct {
public:
    engine::Vector3 worldPos;
    engine::Vector3 screenPos;
    engine::Vector3 viewPos;

    PositionStruct() = default;
    PositionStruct(const PositionStruct& other) = default;
    PositionStruct& operator=(const PositionStruct& other) = default;

    engine::Vector3 WorldPos() const { return worldPos; }
    engine::Vector3 ScreenPos() const { return screenPos; }
    engine::Vector3 ViewPos() const { return viewPos; }
    engine::Vector3 GetPos(COORDINATE_USING_TYPE coordinateType) const;

    // Without a camera only the given point is stored; the other two become zero.
    void SetScreenPos(engine::Vector3 _screenPos, const engine::Camera* camera);
    void SetWorldPos(engine::Vector3 _worldPos, const engine::Camera* camera);
    void SetPositionStruct(const PositionStruct& positionStruct);
    void SetDiff(const PositionStruct& diffStruct);
    void SetAverage(const std::vector<PositionStruct>& list_struct);
};

}  // namespace game
