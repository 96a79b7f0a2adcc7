#pragma once

#include "game/presentation/Shake_Main.h"

namespace game {

// Shakes the local scale: with the default factor it squeezes x while it stretches y.
class Shake_Scale : public Shake_Main {
public:
    engine::Vector3 _koeffValue{-1.0f, 1.0f, 0.0f};

    void SetKoeffValue(engine::Vector3 koeffValue) override { _koeffValue = koeffValue; }
    void Init_Virtual() override;
    void OnScale_Update(float t);

protected:
    void UpdateOperation(float t) override { OnScale_Update(t); }
};

}  // namespace game
