#include "game/presentation/Shake_Rotation.h"

namespace game {

// The transform turns only around z: the x and y parts of the factor have nothing to turn.
void Shake_Rotation::Init_Virtual() {
    if (_transform) _startLocalValue = {0.0f, 0.0f, _transform->localRotationZ()};
    _onupdate = "OnRotation_Update";
}

void Shake_Rotation::OnRotation_Update(float t) {
    const float k = UpdateProgress(t);
    if (_transform) _transform->SetLocalRotationZ(_startLocalValue.z + k * _koeffValue.z);
}

}  // namespace game
