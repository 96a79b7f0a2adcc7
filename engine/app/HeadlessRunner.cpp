/*
 * Drives the engine without a window: each step advances a simulated clock by a fixed amount,
 * feeds the scripted input and runs one FrameLoop step, while pictures are drawn in software only
 * on request.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/internal/SoftwareCanvas.h"

namespace engine {

HeadlessRunner::HeadlessRunner(int width, int height, double frameTime, Sound sound) : m_frameTime(frameTime) {
    Screen::SetSize(width, height);
    if (sound == Sound::Device || AudioSystem::DeviceRequested()) {
        // A device that is already open is kept.
        if (AudioSystem::backend() != AudioSystem::Backend::Device) {
            AudioSystem::Close();
            AudioSystem::Open();  // still silent without a device or with CARWASH_AUDIO=silent
        }
    } else {
        AudioSystem::OpenSilent();
    }
}

HeadlessRunner::~HeadlessRunner() {
    m_canvas.reset();
    FrameLoop::Shutdown();  // closes the audio too
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++m_frame;
        m_realtime += m_frameTime;  // real time is simulated too, so runs repeat exactly
        // Fed before the step, so scripted input reaches the same frame; the first frame is number
        // 1.
        m_script.Feed(m_frame);
        FrameLoop::Step(m_frameTime, m_realtime);
    }
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // Checks once more, so a condition met by the very last frame still counts.
    return done();
}

SoftwareCanvas& HeadlessRunner::Canvas() {
    // Created on first use, taking the screen size of that moment; later captures reuse it.
    if (!m_canvas) m_canvas = std::make_unique<SoftwareCanvas>(Screen::width(), Screen::height());
    return *m_canvas;
}

bool HeadlessRunner::Screenshot(const std::string& path) {
    Canvas().Render();
    return Canvas().SavePNG(path);
}

std::shared_ptr<Texture2D> HeadlessRunner::Capture() {
    Canvas().Render();
    return Canvas().ReadPixels();
}

}  // namespace engine
