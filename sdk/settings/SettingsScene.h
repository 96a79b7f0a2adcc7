#pragma once

namespace tavik::setting {

// The settings panel's scene (build index 1): its camera and backdrop, the main view with its three
// overlays, the fader for leaving, and the panel's entry, which opens it with the parent gate up.
class SettingsScene {
public:
    static constexpr int kBuildIndex = 1;
    static void Build();
    static void Register();
};

}  // namespace tavik::setting
