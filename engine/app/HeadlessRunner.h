#pragma once

#include "engine/input/ScriptedInput.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class SoftwareCanvas;
class Texture2D;

// Runs the game without a display: fixed frame steps, scripted touches, PNG screenshots.
class HeadlessRunner {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    // Silent unless the device is asked for, here or by CARWASH_AUDIO=device: a sound on the device ends
    // on the mixer's real clock, which would make a run depend on how fast the machine is.
    enum class Sound : std::int32_t { Silent, Device };

    explicit HeadlessRunner(int width = 1280, int height = 720, double frameTime = kFrameTime, Sound sound = Sound::Silent);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    ScriptedInput& script() { return m_script; }
    void Step(int frames = 1);
    // Steps until `done` answers true or `maxFrames` have run; true when it was done.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    bool Screenshot(const std::string& path);
    std::shared_ptr<Texture2D> Capture();
    long frame() const { return m_frame; }
    double frameTime() const { return m_frameTime; }

private:
    SoftwareCanvas& Canvas();

    double m_frameTime;
    long m_frame = 0;
    double m_realtime = 0.0;
    ScriptedInput m_script;
    std::unique_ptr<SoftwareCanvas> m_canvas;
};

}  // namespace engine
