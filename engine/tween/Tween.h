#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenParams.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

// Runs tweens on scene objects, once per frame. A tween ends with its object.
class Tween {
public:
    static void Start(GameObject* target, TweenParams params);
    static void Stop(GameObject* target);
    static void Stop(GameObject* target, const std::string& name);
    static void Pause(GameObject* target);
    static void Resume(GameObject* target);
    static int Count(GameObject* target);
    static int CountAll();
    static void UpdateAll();
    static void StopAll();

private:
    struct Running;
    struct State;
    template <typename Fn>
    static void ForEach(Fn&& fn);
    static void Advance(Running& t);
    static void Apply(Running& t, float eased);
    static void CaptureStart(Running& t);
    static void EndCycle(Running& t);
    static std::vector<std::shared_ptr<Running>>& All();
    static inline bool s_updating = false;  // UpdateAll is walking the list
};

}  // namespace engine
