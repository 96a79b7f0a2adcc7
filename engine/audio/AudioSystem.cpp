/*
 * Runs the sound output from one shared state: the backend, the registered sources and clips, and
 * a table of taken mixer channels. Open chooses the device or falls back to silence, and each
 * opening gets a new generation number that ties decoded clips to it. While open, Update hands the
 * frame time to the sources, which borrow mixer channels here and give them back. Close stops the
 * sources and frees the chunks before it shuts the mixer down, since both steps need the device
 * still there.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;  // ~23 ms at 44.1 kHz: short enough for taps
constexpr int kFirstChannels = 16;

// Counts every opening in the process, so a clip's device data never matches a later device.
std::atomic<unsigned> g_generation{0};

struct SystemState {
    AudioSystem::Backend backend = AudioSystem::Backend::Closed;
    int frequency = 0;
    int channels = 0;
    // Neither list owns its objects; sources and clips enter and remove themselves.
    std::vector<AudioSource*> sources;
    std::unordered_set<AudioClip*> clips;
    // Indexed by mixer channel, true while a source holds it. The size is the number of channels
    // allocated, so it is empty without a device.
    std::vector<bool> channelUsed;

    // Closes the device while this state still answers for it (clips ask it when they let go).
    void EndRun() { AudioSystem::Close(); }
};

// Makes a fresh, closed state if there is none, which is why the Unregister methods use Find
// instead.
SystemState& State() { return EngineContext::Get<SystemState>(); }

// Case is ignored, so SILENT equals silent; an unset variable matches nothing.
bool AudioSetting(const char* wanted) {
    const char* value = std::getenv("CARWASH_AUDIO");
    return value != nullptr && strcasecmp(value, wanted) == 0;
}

// Changes the state only: callers raise the generation first and have no device open at this
// point.
void OpenSilentBackend() {
    SystemState& s = State();
    s.backend = AudioSystem::Backend::Silent;
    s.frequency = 0;
    s.channels = 0;
}

}  // namespace

void AudioSystem::Open() {
    SystemState& s = State();
    if (s.backend != Backend::Closed) return;
    // Raised before the backend is chosen, so a silent opening uses up a number too.
    ++g_generation;
    if (AudioSetting("silent")) {
        OpenSilentBackend();
        Log::Info("audio: silent (CARWASH_AUDIO=silent)");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no audio device ({}); sounds play silently", SDL_GetError());
        OpenSilentBackend();
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::Warning("audio: no audio device ({}); sounds play silently", Mix_GetError());
        // Undoes Mix_Init and SDL_InitSubSystem in reverse order, because Close skips these calls
        // for the silent backend.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        OpenSilentBackend();
        return;
    }
    Uint16 format = 0;
    // The flags above let the device choose another rate or channel count, so the real values are
    // read back.
    Mix_QuerySpec(&s.frequency, &format, &s.channels);
    // Our sources name their channels; all are reserved so that "any free channel" requests take none.
    const int channels = Mix_AllocateChannels(kFirstChannels);
    Mix_ReserveChannels(channels);
    s.channelUsed.assign(static_cast<size_t>(std::max(channels, 0)), false);
    s.backend = Backend::Device;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("audio: {} Hz, {} channels, driver {}", s.frequency, s.channels, driver != nullptr ? driver : "?");
}

bool AudioSystem::DeviceRequested() { return AudioSetting("device"); }

void AudioSystem::OpenSilent() {
    SystemState& s = State();
    // An already silent system keeps its generation and its playing sources; an open device is
    // closed first, which stops them.
    if (s.backend == Backend::Silent) return;
    Close();
    ++g_generation;
    OpenSilentBackend();
}

// Sources and clips stay registered, so a later Open serves the same objects.
void AudioSystem::Close() {
    SystemState& s = State();
    if (s.backend == Backend::Closed) return;
    for (AudioSource* source : s.sources) source->DeviceClosed();
    // Must run while the backend is still Device: chunkForDevice tests that, and after the change
    // a chunk would be dropped without being freed.
    for (AudioClip* clip : s.clips) clip->ReleaseDeviceData();
    if (s.backend == Backend::Device) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.channelUsed.clear();
    s.frequency = 0;
    s.channels = 0;
    s.backend = Backend::Closed;
}

AudioSystem::Backend AudioSystem::backend() { return State().backend; }

void AudioSystem::Update(float unscaledDeltaTime) {
    SystemState& s = State();
    if (s.backend == Backend::Closed) return;
    double dt = static_cast<double>(unscaledDeltaTime);
    // With a step of 0 the clocks stand still, but Advance still polls the mixer for sounds that
    // have ended.
    if (!(dt > 0.0)) dt = 0.0;  // also NaN
    // Advance only changes the source itself, so the list cannot change under this loop.
    for (AudioSource* source : s.sources) source->Advance(dt);
}

int AudioSystem::channelCount() { return static_cast<int>(State().channelUsed.size()); }

int AudioSystem::sourceCount() { return static_cast<int>(State().sources.size()); }

int AudioSystem::deviceFrequency() { return State().frequency; }

int AudioSystem::deviceChannels() { return State().channels; }

unsigned AudioSystem::generation() { return g_generation; }

void AudioSystem::Register(AudioSource* source) { State().sources.push_back(source); }

// Sources and clips kept past a reset find no state to leave.
void AudioSystem::Unregister(AudioSource* source) {
    SystemState* s = EngineContext::Find<SystemState>();
    if (s == nullptr) return;
    // A source that is not in the list is ignored.
    auto it = std::find(s->sources.begin(), s->sources.end(), source);
    if (it != s->sources.end()) s->sources.erase(it);
}

void AudioSystem::Register(AudioClip* clip) { State().clips.insert(clip); }

void AudioSystem::Unregister(AudioClip* clip) {
    if (SystemState* s = EngineContext::Find<SystemState>()) s->clips.erase(clip);
}

// Takes the lowest free channel, growing the table when all are taken. On -1 the source plays by
// its clock alone.
int AudioSystem::AcquireChannel() {
    SystemState& s = State();
    if (s.backend != Backend::Device) return -1;
    auto free = std::find(s.channelUsed.begin(), s.channelUsed.end(), false);
    if (free == s.channelUsed.end()) {
        const int have = static_cast<int>(s.channelUsed.size());
        // With 16 channels taken this asks for 32, and the new source gets channel 16. The minimum
        // matters for an empty table, where doubling would stay at 0.
        const int want = std::max(kFirstChannels, have * 2);
        const int got = Mix_AllocateChannels(want);
        // A reservation covers the channels from 0 up to the given count, so it has to be renewed
        // to take in the new ones.
        Mix_ReserveChannels(got);
        if (got <= have) {
            Log::Warning("audio: cannot allocate more than {} mixer channels", have);
            return -1;
        }
        s.channelUsed.resize(static_cast<size_t>(got), false);
        // The resize may move the storage and invalidate the old iterator; have is the index of
        // the first new channel.
        free = s.channelUsed.begin() + have;
    }
    *free = true;
    return static_cast<int>(free - s.channelUsed.begin());
}

void AudioSystem::ReleaseChannel(int channel) {
    SystemState& s = State();
    if (s.backend != Backend::Device || channel < 0 || channel >= static_cast<int>(s.channelUsed.size())) return;
    Mix_HaltChannel(channel);
    // The volume belongs to the mixer channel, so the last owner's setting would otherwise stay on
    // it.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    s.channelUsed[static_cast<size_t>(channel)] = false;
}

}  // namespace engine
