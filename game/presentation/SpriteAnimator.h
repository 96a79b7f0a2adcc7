#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Behaviour.h"
#include "game/presentation/SpriteAnimatorStruct.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// Plays frame-by-frame animations on a sprite renderer, one frame every 1 / fps seconds of game time.
class SpriteAnimator : public engine::Behaviour {
public:
    enum class ANIMATION_STATE : std::int32_t { play = 0, stop = 1, pause = 2, disable_pause = 3 };

    std::function<void(const SpriteAnimatorStruct&)> OnSpriteAnimatorComplete;
    std::function<void(const SpriteAnimatorStruct&)> OnSpriteAnimatorFrameUpdate;
    engine::Ref<engine::SpriteRenderer> selfSprite;
    int playOnAwakeID = -1;
    std::vector<SpriteAnimatorStruct> list_SpriteAnimatorStruct;
    SpriteAnimatorStruct curAnimStruct;
    int curImg = 0;  // the next frame to show
    ANIMATION_STATE animationState = ANIMATION_STATE::stop;

    void Play() { Play(0); }
    // Goes on from the present frame index (0 after Stop).
    void Play(int _id);
    // The first animation of that name, else the first one.
    void Play(const std::string& name);
    void Pause();
    void Resume();
    void Stop();
    float GetDelay(const SpriteAnimatorStruct& anim) const { return 1.0f / anim.fps; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OnAnimationUpdate();
    void ShowFrame(int index);
    void Notify(const std::function<void(const SpriteAnimatorStruct&)>& callback);
};

}  // namespace game
