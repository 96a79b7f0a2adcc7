#pragma once

namespace game {

// Receives the end of a screen fade.
class ICameraFade {
public:
    virtual ~ICameraFade() = default;
    virtual void OnCameraFadeInComplete() = 0;
    virtual void OnCameraFadeOutComplete() = 0;
};

}  // namespace game
