/*
 * Advances the whole engine by one frame in a fixed order, with physics running in equal steps
 * whose unused time is carried to the next frame.
 */
#include "engine/app/FrameLoop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/routine/internal/RoutineScheduler.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {
constexpr int kMaxFixedStepsPerFrame = 5;  // a long stall must not snowball into more stalls

struct FixedStepState {
    double accumulator = 0.0;
};
}  // namespace

void FrameLoop::Step(double unscaledDelta, double realtime) {
    Input::BeginFrame(static_cast<float>(unscaledDelta));
    // Must precede FixedSteps(), which reads the delta time set here.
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
    double& accumulator = EngineContext::Get<FixedStepState>().accumulator;
    // With a 0.02 s step, a 0.05 s frame runs two steps and leaves 0.01 s for the next.
    accumulator += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    while (accumulator >= step && steps < kMaxFixedStepsPerFrame) {
        Lifecycle::FixedUpdate();
        Physics2D::Step();
        accumulator -= step;
        ++steps;
    }
    // Reaching the cap drops the remaining time: 0.15 s at 0.02 s per step runs five steps and
    // forgets the other 0.05 s.
    if (steps == kMaxFixedStepsPerFrame) accumulator = 0.0;
}

void FrameLoop::Shutdown() { EngineContext::Reset(); }

}  // namespace engine
