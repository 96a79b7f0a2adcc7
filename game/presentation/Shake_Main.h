#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenParams.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace game {

// A periodic shake of a transform around its rest value, driven by a looping value tween on this
// object. The subclass says what is shaken (rotation or scale) and records the rest value.
class Shake_Main : public engine::Component {
public:
    enum class CURVE_TYPE : std::int32_t { sin = 0, linear = 1 };
    enum class SHAKE_STATE : std::int32_t { play = 0, stop = 1, pause = 2 };

    // One entry of a flat list of parameter names and values: {"time", 2.0f, "amplitude", 12.0f}.
    using Arg = std::variant<std::string, bool, int, float, engine::Vector3, CURVE_TYPE, engine::LoopType>;
    using Args = std::vector<Arg>;

    std::function<void()> OnShake_Start;
    std::function<void()> OnShake_Complete;
    engine::Ref<engine::Transform> _transform;
    float _time = 1.0f;
    float _timeShift = 0.0f;
    float _timeScale = 1.0f;
    CURVE_TYPE _curveType = CURVE_TYPE::sin;
    engine::LoopType _loopType = engine::LoopType::loop;
    bool _isPlayFromAwake = false;
    bool _usingDamping = false;
    float _amplitude = 1.0f;
    float _curUpdateValue = 0.0f;
    float _prevUpdateValue = 0.0f;
    float _shakeProgress = 0.0f;
    SHAKE_STATE _shakeState = SHAKE_STATE::stop;
    std::string _onupdate;
    engine::Vector3 _startLocalValue;
    bool _isInit = false;
    float _amplitudeKoreff = 1.0f;

    virtual void SetKoeffValue(engine::Vector3 /*koeffValue*/) {}
    virtual void Init_Virtual() {}

    void Init();
    void Init(const Args& args);
    void SetParams(const Args& args);
    void Play();
    void Play(const Args& args);
    void Pause();
    void Stop();
    // Stops and settles the shake at the nearer end of its cycle: over |speed| seconds when speed < 0,
    // at `speed` progress per second when above 0, at once when 0.
    void Stop(float speed);
    void SetAmplitudeKoreff(float val) { _amplitudeKoreff = val; }
    SHAKE_STATE ShakeState() const { return _shakeState; }

    void OnPlay_Start();
    void OnPlay_Complete();

    void Awake() override;
    // A shake set to play from the start begins once its template is complete.
    void Start() override;

protected:
    // The offset for tween value t (progress, curve, amplitude and damping); advances the progress.
    float UpdateProgress(float t);
    // The update operation that `_onupdate` names; the subclass applies the offset.
    virtual void UpdateOperation(float /*t*/) {}

private:
    void CallUpdate(float t);
    void RunTween(float from, float to, float time, engine::LoopType loop, bool withStart);
    void SetParam(const std::string& name, const Arg& value);
};

}  // namespace game
