/*
 * Steps a sprite renderer through the frames of an animation with a single named routine. Play
 * copies the chosen animation into curAnimStruct, stops the old routine through Pause and starts a
 * new one through Resume. The routine shows a frame, advances curImg, notifies and waits; curImg
 * outlives the routine, which is how a paused animation goes on.
 */
#include "game/presentation/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {
namespace {
const std::string kAnimationRoutine = "OnAnimationUpdate";
}

void SpriteAnimator::Awake() {
    if (!selfSprite) selfSprite = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void SpriteAnimator::Start() {
    if (playOnAwakeID >= 0) Play(playOnAwakeID);
}

void SpriteAnimator::OnEnable() {
    if (animationState == ANIMATION_STATE::disable_pause) Resume();
}

void SpriteAnimator::OnDisable() {
    if (animationState != ANIMATION_STATE::play) return;
    // A state of its own lets OnEnable resume just what disabling interrupted, not an animation
    // that was paused or stopped on purpose.
    animationState = ANIMATION_STATE::disable_pause;
    StopRoutine(kAnimationRoutine);
}

void SpriteAnimator::Play(int _id) {
    if (_id < 0 || _id >= static_cast<int>(list_SpriteAnimatorStruct.size())) {
        engine::Log::Warning("SpriteAnimator on {}: no animation {}", gameObject()->name(), _id);
        return;
    }
    curAnimStruct = list_SpriteAnimatorStruct[static_cast<std::size_t>(_id)];
    // Pause must come first, because Resume returns early while the old routine is running.
    Pause();
    Resume();
}

void SpriteAnimator::Play(const std::string& name) {
    for (std::size_t i = 0; i < list_SpriteAnimatorStruct.size(); ++i)
        if (list_SpriteAnimatorStruct[i].name == name) return Play(static_cast<int>(i));
    Play(0);
}

void SpriteAnimator::Pause() {
    animationState = ANIMATION_STATE::pause;
    StopRoutine(kAnimationRoutine);
}

void SpriteAnimator::Resume() {
    // One frame routine at a time: a second would show the frames twice as fast.
    if (IsRoutineRunning(kAnimationRoutine)) return;
    // The routine indexes the frame list without a check for emptiness, so an empty animation must
    // not reach it.
    if (curAnimStruct.list_Img.empty()) {
        engine::Log::Warning("SpriteAnimator on {}: animation '{}' has no frames", gameObject()->name(), curAnimStruct.name);
        animationState = ANIMATION_STATE::stop;
        return;
    }
    StartRoutine(kAnimationRoutine, OnAnimationUpdate());
}

void SpriteAnimator::Stop() {
    curImg = 0;
    Pause();
    // Set after Pause, which would otherwise leave the state at pause.
    animationState = ANIMATION_STATE::stop;
}

void SpriteAnimator::ShowFrame(int index) {
    if (engine::SpriteRenderer* sr = selfSprite.get()) sr->SetSprite(curAnimStruct.list_Img[static_cast<std::size_t>(index)]);
}

// The receiver gets its own copy: it may start another animation, which replaces the present one.
void SpriteAnimator::Notify(const std::function<void(const SpriteAnimatorStruct&)>& callback) {
    if (!callback) return;
    const auto receiver = callback;
    const SpriteAnimatorStruct animation = curAnimStruct;
    receiver(animation);
}

engine::Routine SpriteAnimator::OnAnimationUpdate() {
    animationState = ANIMATION_STATE::play;
    // Local to the routine, so a pingpong animation that is paused on its way back resumes
    // forwards.
    int step = 1;
    for (;;) {
        const int count = static_cast<int>(curAnimStruct.list_Img.size());
        if (curImg < 0 || curImg >= count) curImg = 0;  // left over from a longer animation
        ShowFrame(curImg);
        curImg += step;
        if (curImg >= count) {
            switch (curAnimStruct.loopType) {
                case SpriteAnimatorStruct::LOOP_TYPE::pingpong:
                    // The end frames show twice: three frames run 0, 1, 2, 2, 1, 0, 0, 1.
                    curImg = count - 1;
                    step = -1;
                    break;
                case SpriteAnimatorStruct::LOOP_TYPE::loop: curImg = 0; break;
                case SpriteAnimatorStruct::LOOP_TYPE::none:
                    curImg = 0;
                    animationState = ANIMATION_STATE::stop;
                    // Completion is reported right after the last frame is shown, without waiting
                    // out its delay or sending a frame update.
                    Notify(OnSpriteAnimatorComplete);
                    co_return;
            }
        } else if (curImg < 0) {
            curImg = 0;
            step = 1;
        }
        Notify(OnSpriteAnimatorFrameUpdate);
        co_await engine::WaitForSeconds{GetDelay(curAnimStruct)};
    }
}

}  // namespace game
