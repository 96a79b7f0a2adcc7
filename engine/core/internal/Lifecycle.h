#pragma once

namespace engine {

// Delivers the per-frame component calls to every live component of the loaded scenes.
class Lifecycle {
public:
    static void FixedUpdate();
    static void Update();  // Start for new components first, then Update
    static void LateUpdate();
    static void ApplicationFocus(bool hasFocus);
    static void ApplicationPause(bool paused);

private:
    template <typename Fn>
    static void ForEachStarted(Fn&& fn);
};

}  // namespace engine
