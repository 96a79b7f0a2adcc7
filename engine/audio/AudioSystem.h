#pragma once

#include <string>

namespace engine {

class AudioClip;
class AudioSource;

// The sound output of the program: SDL2_mixer on the audio device, or a silent backend when there is
// none. Both keep every source's clock from the frame time given to Update, so a one-shot sound ends
// on time in headless runs too (without a device it ends exactly when its clip's length has passed).
//
// Everything here runs on the main thread. The mixer's own callbacks run on the audio thread and are
// not used: Update polls the channels instead.
class AudioSystem {
public:
    enum class Backend { Closed, Device, Silent };

    // Opens the audio device; idempotent. Without a usable device (or with CARWASH_AUDIO=silent in the
    // environment) the silent backend is used, with one warning when a device was tried and failed.
    // Loading a clip or playing a source opens the system on first use.
    static void Open();
    // True with CARWASH_AUDIO=device in the environment: the device is wanted even where a run would be
    // silent by default (headless runs).
    static bool DeviceRequested();
    // Opens the silent backend whatever the environment says (tests, tools, screenshot runs).
    static void OpenSilent();
    // Stops every source and closes the device. Clips stay valid with their lengths; after a later
    // Open those loaded before play silently (their decoded samples belonged to the old device).
    static void Close();

    static Backend backend();
    static bool IsSilent() { return backend() != Backend::Device; }

    // Once per frame from the frame loop, with the frame's real (unscaled) duration: advances every
    // playing source's time and notices the ones that have finished.
    static void Update(float unscaledDeltaTime);

    // Mixer channels allocated so far: 16 at first, doubled whenever every one has a source.
    static int channelCount();
    // Sources alive now.
    static int sourceCount();
    // The device's output format (0 when silent).
    static int deviceFrequency();
    static int deviceChannels();

private:
    friend class AudioClip;
    friend class AudioSource;
    static unsigned generation();
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Register(AudioClip* clip);
    static void Unregister(AudioClip* clip);
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
};

}  // namespace engine
