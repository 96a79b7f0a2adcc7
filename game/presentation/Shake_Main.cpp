/*
 * Runs a periodic shake on one value tween from 0 to 1, passing its values to the subclass through
 * UpdateOperation. Play records the rest value, clears the progress and starts the tween; each
 * update goes through CallUpdate, and the subclass gets its offset from UpdateProgress. Pause
 * holds that tween and a later Play resumes it, while Stop ends it, optionally with a second tween
 * that settles the shake. The tween's duration and loop are fixed when it starts, so parameters
 * for them belong before Play.
 */
#include "game/presentation/Shake_Main.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace game {
namespace {
const std::string kShakeTween = "Shake_Main";

std::optional<float> AsFloat(const Shake_Main::Arg& v) {
    // An int is taken as well, so {"time", 2} works like {"time", 2.0f}; a bool is not converted
    // and gives nullopt.
    if (const float* f = std::get_if<float>(&v)) return *f;
    if (const int* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return std::nullopt;
}

template <typename Enum>
std::optional<Enum> AsEnum(const Shake_Main::Arg& v) {
    if (const Enum* e = std::get_if<Enum>(&v)) return *e;
    if (const int* i = std::get_if<int>(&v)) return static_cast<Enum>(*i);
    return std::nullopt;
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for a negative char other than
    // EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Call(const std::function<void()>& callback) {
    if (!callback) return;
    const auto copy = callback;  // the receiver may replace or clear the field
    copy();
}
}  // namespace

void Shake_Main::Awake() {
    if (!_transform) _transform = transform();
}

void Shake_Main::Start() {
    if (_isPlayFromAwake) Play();
}

void Shake_Main::Init() {
    Init_Virtual();
    _isInit = true;
}

void Shake_Main::Init(const Args& args) {
    SetParams(args);
    Init();
}

void Shake_Main::SetParams(const Args& args) {
    // An odd count means some name lacks its value, so nothing is applied; an entry without a name
    // further on costs just its own pair.
    if (args.size() % 2 != 0) {
        engine::Log::Error("Shake Error: Hash requires an even number of arguments!");
        return;
    }
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string* name = std::get_if<std::string>(&args[i]);
        if (name == nullptr) {
            engine::Log::Warning("Shake: parameter {} has no name; skipped", i / 2);
            continue;
        }
        SetParam(Lower(*name), args[i + 1]);
    }
}

void Shake_Main::SetParam(const std::string& name, const Arg& value) {
    bool typeFits = true;
    auto setFloat = [&](float& field) {
        if (auto f = AsFloat(value)) field = *f;
        else typeFits = false;
    };
    if (name == "time") setFloat(_time);
    else if (name == "timeshift") setFloat(_timeShift);
    else if (name == "timescale") setFloat(_timeScale);
    else if (name == "amplitude") setFloat(_amplitude);
    else if (name == "curvetype") {
        if (auto e = AsEnum<CURVE_TYPE>(value)) _curveType = *e;
        else typeFits = false;
    } else if (name == "looptype") {
        if (auto e = AsEnum<engine::LoopType>(value)) _loopType = *e;
        else typeFits = false;
    } else if (name == "usingdamping") {
        if (const bool* b = std::get_if<bool>(&value)) _usingDamping = *b;
        else typeFits = false;
    } else if (name == "koeffvalue") {
        if (const engine::Vector3* v = std::get_if<engine::Vector3>(&value)) SetKoeffValue(*v);
        else typeFits = false;
    }
    if (!typeFits) engine::Log::Warning("Shake: value of '{}' has the wrong type; skipped", name);
}

void Shake_Main::Play() {
    if (_shakeState == SHAKE_STATE::play) return;
    const SHAKE_STATE old = _shakeState;
    _shakeState = SHAKE_STATE::play;
    // A paused shake goes on from where it was, around the rest value it had: recording the rest
    // value again would take the paused offset for it. A pause without a running cycle starts anew.
    if (old == SHAKE_STATE::pause && engine::Tween::Count(gameObject()) > 0) {
        engine::Tween::Resume(gameObject());
        return;
    }
    // The rest value is read before the new tween can move the transform, and both progress values
    // return to 0 so that the first step is measured from the start of the cycle.
    Init_Virtual();
    _isInit = true;
    _prevUpdateValue = 0.0f;
    _shakeProgress = 0.0f;
    RunTween(0.0f, 1.0f, _time, _loopType, true);
}

void Shake_Main::Play(const Args& args) {
    SetParams(args);
    Play();
}

void Shake_Main::Pause() {
    if (_shakeState == SHAKE_STATE::pause) return;
    _shakeState = SHAKE_STATE::pause;
    engine::Tween::Pause(gameObject());
}

void Shake_Main::Stop() {
    if (_shakeState == SHAKE_STATE::stop) return;
    _shakeState = SHAKE_STATE::stop;
    engine::Tween::Stop(gameObject());
}

void Shake_Main::Stop(float speed) {
    if (_shakeState == SHAKE_STATE::stop) return;
    _shakeState = SHAKE_STATE::stop;
    engine::Tween::Stop(gameObject());
    // A last tween value of 0 leaves nothing to settle, and no completion is reported here.
    if (_curUpdateValue == 0.0f) return;
    const float target = _shakeProgress < 0.5f ? 0.0f : 1.0f;
    if (speed == 0.0f) {
        CallUpdate(target);
        _shakeState = SHAKE_STATE::stop;
        Call(OnShake_Complete);
        return;
    }
    // A negative speed is a duration: -0.5 settles in half a second. Otherwise progress 0.8 heads
    // for 1, and speed 0.5 gives |0.8 - 1| / 0.5 = 0.4 seconds.
    const float time = speed < 0.0f ? -speed : std::fabs(_shakeProgress - target) / speed;
    RunTween(_shakeProgress, target, time, engine::LoopType::none, false);
}

void Shake_Main::OnPlay_Start() { Call(OnShake_Start); }

void Shake_Main::OnPlay_Complete() {
    // The state changes before the callback because Play returns at once while it is still play; a
    // receiver can thus start the shake again.
    _shakeState = SHAKE_STATE::stop;
    Call(OnShake_Complete);
}

void Shake_Main::RunTween(float from, float to, float time, engine::LoopType loop, bool withStart) {
    // Only one cycle or settling runs at a time: two would feed the update operation in turn.
    engine::Tween::Stop(gameObject(), kShakeTween);
    engine::TweenParams p;
    p.type = engine::TweenType::Value;
    p.fromValue = from;
    p.toValue = to;
    p.time = time;
    p.ease = engine::EaseType::linear;
    p.loop = loop;
    p.name = kShakeTween;
    // The callbacks hold a Ref and test it, so an update that arrives after the component is gone
    // does nothing.
    const engine::Ref<Shake_Main> self(this);
    p.onUpdate = [self](float t) {
        if (self) self->CallUpdate(t);
    };
    // The tween library starts every cycle of a loop; the shake starts once.
    if (withStart) {
        p.onStart = [self, started = false]() mutable {
            if (std::exchange(started, true) || !self) return;
            self->OnPlay_Start();
        };
    }
    if (loop == engine::LoopType::none) {
        p.onComplete = [self] {
            if (self) self->OnPlay_Complete();
        };
    }
    engine::Tween::Start(gameObject(), std::move(p));
}

void Shake_Main::CallUpdate(float t) {
    if (!_onupdate.empty()) UpdateOperation(t);
}

float Shake_Main::UpdateProgress(float t) {
    float step = 0.0f;
    if (t > _prevUpdateValue) step = t - _prevUpdateValue;
    else if (t < _prevUpdateValue) step = 1.0f - _prevUpdateValue + t;  // a new cycle began
    _shakeProgress += step * _timeScale;
    while (_shakeProgress > 1.0f) _shakeProgress -= 1.0f;
    _curUpdateValue = t;
    _prevUpdateValue = t;
    float k = _amplitude;
    if (_curveType == CURVE_TYPE::sin)
        k = std::sin(2.0f * std::numbers::pi_v<float> * _shakeProgress + _time * _timeShift) * _amplitude * _amplitudeKoreff;
    // Damping follows the tween value, not the scaled progress: the factor is 1 at t = 0, 0.5 at t
    // = 0.5 and 0 at t = 1, so a cycle fades out towards its end.
    if (_usingDamping) k *= (1.0f + std::cos(std::numbers::pi_v<float> * t)) / 2.0f;
    return k;
}

}  // namespace game
