#include "engine/app/FrameLoop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {
constexpr int kMaxFixedStepsPerFrame = 5;  // a long stall must not snowball into more stalls
}

void FrameLoop::Step(double unscaledDelta, double realtime) {
    Input::BeginFrame(static_cast<float>(unscaledDelta));
    Time::BeginFrame(unscaledDelta, realtime);
    AudioSystem::Update(static_cast<float>(unscaledDelta));
    MainThreadQueue::RunPending();
    FixedSteps();
    Lifecycle::Update();
    RoutineScheduler::ResumeAll();
    Tween::UpdateAll();
    Lifecycle::LateUpdate();
    SceneManager::EndOfFrame();
}

void FrameLoop::FixedSteps() {
    s_fixedAccumulator += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    while (s_fixedAccumulator >= step && steps < kMaxFixedStepsPerFrame) {
        Lifecycle::FixedUpdate();
        Physics2D::Step();
        s_fixedAccumulator -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) s_fixedAccumulator = 0.0;
}

void FrameLoop::Shutdown() {
    SceneManager::Shutdown();
    RoutineScheduler::ResumeAll();  // drops the routines the shutdown stopped
    Tween::StopAll();
    MainThreadQueue::RunPending();
    Input::Reset();
    Time::Reset();
    s_fixedAccumulator = 0.0;
}

}  // namespace engine
