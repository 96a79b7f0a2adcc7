/*
 * Animates scene objects from a list of shared Running records kept in EngineContext. Start only
 * queues a record; UpdateAll passes live ones to Advance, which uses up the delay, captures the
 * start values once, applies the eased step and ends the cycle. User callbacks run in the middle
 * of this and may start or stop tweens, so stopping sets a flag and UpdateAll erases flagged
 * records after its walk.
 */
#include "engine/tween/Tween.h"

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// State of one tween. captured is set once for the tween's whole life, whereas started is cleared
// for each new cycle so that onStart runs again.
struct Tween::Running {
    Ref<GameObject> target;
    GameObject* owner;  // identity for stop/pause queries, never dereferenced
    TweenParams p;
    long createdFrame = 0;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    bool captured = false;
    bool started = false;
    bool paused = false;
    bool stopped = false;
    Vector3 from, to;
    Color fromColor, toColor;
    float fromValue = 0.0f, toValue = 0.0f;
};

struct Tween::State {
    std::vector<std::shared_ptr<Running>> all;
};

std::vector<std::shared_ptr<Tween::Running>>& Tween::All() { return EngineContext::Get<State>().all; }

// Stopping, pausing and counting never make the state: an object that goes after the engine was reset
// finds none.
template <typename Fn>
void Tween::ForEach(Fn&& fn) {
    if (State* s = EngineContext::Find<State>())
        for (const auto& t : s->all) fn(*t);
}

void Tween::Start(GameObject* target, TweenParams params) {
    if (target == nullptr) return;
    auto t = std::make_shared<Running>();
    t->target = target;
    t->owner = target;
    t->createdFrame = Time::frameCount();
    t->delayLeft = params.delay;
    // Moved last, after the delay has been read from params.
    t->p = std::move(params);
    All().push_back(std::move(t));
}

namespace {

Vector3 CurrentVector(GameObject* go, TweenType type) {
    Transform* tr = go->transform();
    switch (type) {
        case TweenType::Position: return tr->position();
        case TweenType::LocalPosition: return tr->localPosition();
        case TweenType::Scale: return tr->localScale();
        // The angle travels in z, so rotation shares the vector path; Apply reads only z back.
        case TweenType::Rotation: return {0.0f, 0.0f, tr->localRotationZ()};
        default: return {};
    }
}

Color CurrentColor(GameObject* go) {
    const auto* r = go->GetComponent<Renderer>();
    return r != nullptr ? r->color() : Color::white();
}

}  // namespace

// Start values are read when the tween first runs, after its delay, as the object is then.
void Tween::CaptureStart(Running& t) {
    GameObject* go = t.target.get();
    t.captured = true;
    if (t.p.type == TweenType::Value) {
        t.fromValue = t.p.fromValue;
        t.toValue = t.p.toValue;
    } else if (t.p.type == TweenType::Color) {
        t.fromColor = t.p.fromColor.value_or(CurrentColor(go));
        t.toColor = t.p.toColor;
    } else {
        t.from = t.p.from.value_or(CurrentVector(go, t.p.type));
        t.to = t.p.to;
    }
    float distance = 0.0f;
    if (t.p.type == TweenType::Value) distance = std::fabs(t.toValue - t.fromValue);
    else if (t.p.type != TweenType::Color) distance = Vector3::Distance(t.from, t.to);
    // A distance of 10 at speed 5 lasts 2 seconds, and time is then ignored.
    t.duration = t.p.speed > 0.0f ? distance / t.p.speed : t.p.time;
}

void Tween::Apply(Running& t, float e) {
    GameObject* go = t.target.get();
    Transform* tr = go->transform();
    const Vector3 v = Vector3::Lerp(t.from, t.to, e);
    switch (t.p.type) {
        case TweenType::Position: tr->SetPosition(v); break;
        case TweenType::LocalPosition: tr->SetLocalPosition(v); break;
        case TweenType::Scale: tr->SetLocalScale(v); break;
        case TweenType::Rotation: tr->SetLocalRotationZ(v.z); break;
        case TweenType::Color:
            for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) r->SetColor(Color::Lerp(t.fromColor, t.toColor, e));
            break;
        case TweenType::Value: break;
    }
    // A value tween from 10 to 20 reports 12.5 at e = 0.25; other types report e itself.
    if (t.p.onUpdate) t.p.onUpdate(t.p.type == TweenType::Value ? t.fromValue + (t.toValue - t.fromValue) * e : e);
}

void Tween::EndCycle(Running& t) {
    switch (t.p.loop) {
        case LoopType::none: t.stopped = true; break;
        case LoopType::pingPong:
            // captured stays true, so the swapped ends are not read afresh and the next cycle runs
            // backwards.
            std::swap(t.from, t.to);
            std::swap(t.fromColor, t.toColor);
            std::swap(t.fromValue, t.toValue);
            [[fallthrough]];
        case LoopType::loop:
            t.elapsed = 0.0f;
            t.started = false;
            t.delayLeft = t.p.delay;
            break;
    }
    // Runs after the loop state is reset, so a Stop made inside the callback is not overwritten.
    if (t.p.onComplete) {
        auto done = t.p.onComplete;  // the callback may start or stop tweens
        done();
    }
}

void Tween::Advance(Running& t) {
    float dt = t.p.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (t.delayLeft > 0.0f) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0.0f) return;
        // The part of the frame left after the delay goes to the animation: 0.1 left and a 0.25
        // frame gives dt = 0.15.
        dt = -t.delayLeft;
        t.delayLeft = 0.0f;
    }
    // Captured before onStart, so changes that callback makes to the object do not alter the start
    // values.
    if (!t.captured) CaptureStart(t);
    if (!t.started) {
        t.started = true;
        if (t.p.onStart) t.p.onStart();
        // onStart may have stopped the tween or destroyed its object, which Apply is about to
        // dereference.
        if (t.stopped || !t.target) return;
    }
    t.elapsed += dt;
    // A duration of zero completes in a single step.
    const float progress = t.duration > 0.0f ? std::min(t.elapsed / t.duration, 1.0f) : 1.0f;
    Apply(t, Ease::Evaluate(t.p.ease, progress));
    // onUpdate may have stopped the tween during Apply; it then ends without onComplete.
    if (progress >= 1.0f && !t.stopped) EndCycle(t);
}

void Tween::UpdateAll() {
    auto& all = All();
    s_updating = true;
    const std::size_t count = all.size();  // tweens started by callbacks begin next frame
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the record alive and valid even if a callback's Start reallocates the
        // list.
        std::shared_ptr<Running> t = all[i];
        if (t->stopped) continue;
        if (!t->target) {
            t->stopped = true;  // a paused one too: its object is gone, and its callbacks with it
            continue;
        }
        if (t->paused) continue;
        // A tween started earlier in this frame waits as well, so its first step does not depend
        // on whether Start ran before or after UpdateAll.
        if (t->createdFrame == Time::frameCount()) continue;
        Advance(*t);
    }
    s_updating = false;
    std::erase_if(all, [](const auto& t) { return t->stopped; });
}

void Tween::Stop(GameObject* target) {
    ForEach([&](Running& t) {
        // Compares the raw pointer, and leaves the record listed until the next UpdateAll;
        // onComplete is not called.
        if (t.owner == target) t.stopped = true;
    });
}

void Tween::Stop(GameObject* target, const std::string& name) {
    ForEach([&](Running& t) {
        if (t.owner == target && t.p.name == name) t.stopped = true;
    });
}

void Tween::Pause(GameObject* target) {
    ForEach([&](Running& t) {
        // Affects only tweens already listed. A remaining delay freezes too, because Advance is
        // skipped.
        if (t.owner == target) t.paused = true;
    });
}

void Tween::Resume(GameObject* target) {
    ForEach([&](Running& t) {
        if (t.owner == target) t.paused = false;
    });
}

int Tween::Count(GameObject* target) {
    int count = 0;
    // Flagged records and those whose object is gone may still be listed, so they are filtered
    // out; paused ones count.
    ForEach([&](const Running& t) { count += t.owner == target && !t.stopped && t.target ? 1 : 0; });
    return count;
}

int Tween::CountAll() {
    int count = 0;
    ForEach([&](const Running& t) { count += !t.stopped && t.target ? 1 : 0; });
    return count;
}

void Tween::StopAll() {
    // A callback may stop them all while UpdateAll walks the list: they are marked, and it drops them.
    for (auto& t : All()) t->stopped = true;
    // Clearing during the walk would leave UpdateAll indexing past the end of the list.
    if (!s_updating) All().clear();
}

}  // namespace engine
