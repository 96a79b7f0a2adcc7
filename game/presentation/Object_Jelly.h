#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace game {

// A damped jelly wobble of a transform's scale around the rest scale recorded on first use, driven by a
// value tween on this object.
class Object_Jelly : public engine::Component {
public:
    engine::Ref<engine::Transform> _transform;
    float _time = 1.0f;
    float _scaleA = 0.1f;
    float _scaleT = 10.0f;
    engine::Vector3 _localScale;
    bool _isInit = false;
    bool _isPlay = false;
    std::function<void()> _onActionComplete;

    bool IsPlay() const { return _isPlay; }

    void SetJelly() { SetJelly(0.0f, nullptr); }
    void SetJelly(float delay) { SetJelly(delay, nullptr); }
    void SetJelly(std::function<void()> onActionComplete) { SetJelly(0.0f, std::move(onActionComplete)); }
    // Restarts the wobble; `onActionComplete` is called once when it has died out.
    void SetJelly(float delay, std::function<void()> onActionComplete);
    void Init();
    void ReInit();

    void OnJelly_Update(float t);
    void Jelly_Complete();

    void Awake() override;
};

}  // namespace game
