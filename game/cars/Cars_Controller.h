#pragma once

#include "engine/core/Component.h"

namespace game {

// The pool of cars that travel from level to level.
class Cars_Controller : public engine::Component {
public:
    static inline Cars_Controller* instance = nullptr;

    void Awake() override { instance = this; }
    ~Cars_Controller() override {
        if (instance == this) instance = nullptr;
    }
    // Gives every car back to the pool; with no cars built yet there is nothing to give back.
    void AddCarsAll() {}
};

}  // namespace game
