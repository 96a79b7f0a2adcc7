#pragma once

#include "game/presentation/Shake_Main.h"

namespace game {

// Shakes the local rotation (degrees): with the default factor it tilts around z by up to the amplitude.
class Shake_Rotation : public Shake_Main {
public:
    engine::Vector3 _koeffValue{0.0f, 0.0f, 1.0f};

    void SetKoeffValue(engine::Vector3 koeffValue) override { _koeffValue = koeffValue; }
    void Init_Virtual() override;
    void OnRotation_Update(float t);

protected:
    void UpdateOperation(float t) override { OnRotation_Update(t); }
};

}  // namespace game
