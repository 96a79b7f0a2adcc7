/*
 * Shakes a local scale by setting it to the recorded rest scale plus an offset, so offsets do not
 * accumulate.
 */
#include "game/presentation/Shake_Scale.h"

namespace game {

void Shake_Scale::Init_Virtual() {
    if (_transform) _startLocalValue = _transform->localScale();
    _onupdate = "OnScale_Update";
}

void Shake_Scale::OnScale_Update(float t) {
    const float k = UpdateProgress(t);
    if (_transform) _transform->SetLocalScale(_startLocalValue + _koeffValue * k);
}

}  // namespace game
