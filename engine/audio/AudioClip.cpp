/*
 * Turns the bytes of a WAV or Ogg Vorbis sound into a clip. Loading from a path reads the whole
 * file and passes it to the memory loader, which opens the audio system, picks a parser by the
 * leading bytes and measures the sound. Only with a device backend are the samples then decoded by
 * SDL_mixer, and the chunk is stamped with the current generation, which must still match for it
 * to be played or freed. A finished clip registers with AudioSystem, so that closing the device
 * can free its chunk first, and the destructor takes it off the list.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

struct Measured {
    long samples = 0;
    int frequency = 0;
    int channels = 0;
};

bool StartsWith(const unsigned char* data, std::size_t size, std::size_t offset, const char* magic) {
    const std::size_t n = std::strlen(magic);
    // The size test comes first, so memcmp stays inside a short file: "WAVE" at offset 8 needs at
    // least 12 bytes.
    return size >= offset + n && std::memcmp(data + offset, magic, n) == 0;
}

// Reads the length from the file itself, which needs no audio device.
bool MeasureWav(const unsigned char* data, std::size_t size, Measured& out, std::string& error) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL close rw whether or not the load succeeds, so no path here has to.
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length) == nullptr) {
        error = std::string("bad WAV data: ") + SDL_GetError();
        return false;
    }
    // Bytes in one frame, which holds a sample for each channel: 16-bit stereo gives 16 / 8 * 2 =
    // 4, so 176400 bytes are 44100 frames.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    SDL_FreeWAV(buffer);
    // Both values become divisors: frameBytes just below, the frequency when LoadFromMemory works
    // out the length.
    if (frameBytes <= 0 || wavFormat.freq <= 0) {
        error = "bad WAV format";
        return false;
    }
    out.samples = static_cast<long>(length / static_cast<Uint32>(frameBytes));
    out.frequency = wavFormat.freq;
    out.channels = wavFormat.channels;
    return true;
}

bool MeasureOgg(const unsigned char* data, std::size_t size, Measured& out, std::string& error) {
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(data, static_cast<int>(size), &code, nullptr);
    if (vorbis == nullptr) {
        error = "bad Ogg Vorbis data (decoder error " + std::to_string(code) + ")";
        return false;
    }
    // Returned by value, so it can still be read after the decoder is closed.
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    unsigned int total = stb_vorbis_stream_length_in_samples(vorbis);
    // The first packet must decode too: a good header over broken audio is still a broken file.
    int channels = 0;
    float** frame = nullptr;
    const int firstFrame = stb_vorbis_get_frame_float(vorbis, &channels, &frame);
    const int decodeError = stb_vorbis_get_error(vorbis);
    if (total == 0 && firstFrame > 0) {
        // No end position in the stream: count the samples.
        total = static_cast<unsigned int>(firstFrame);
        // Samples are counted per channel: after a first frame of 576, one of 1024 makes 1600, in
        // mono and stereo alike.
        int n;
        while ((n = stb_vorbis_get_frame_float(vorbis, &channels, &frame)) > 0) total += static_cast<unsigned int>(n);
    }
    stb_vorbis_close(vorbis);
    // A first decode of zero samples is refused only together with a decoder error other than the
    // need for more data.
    if (info.sample_rate == 0 || info.channels <= 0 || (firstFrame == 0 && decodeError != VORBIS__no_error &&
                                                       decodeError != VORBIS_need_more_data)) {
        error = "bad Ogg Vorbis audio";
        return false;
    }
    out.samples = static_cast<long>(total);
    out.frequency = static_cast<int>(info.sample_rate);
    out.channels = info.channels;
    return true;
}

}  // namespace

const std::vector<std::string>& AudioClip::FileExtensions() {
    static const std::vector<std::string> extensions{".ogg", ".wav"};
    return extensions;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("AudioClip: cannot load {}: {}", path, std::strerror(errno));
        return nullptr;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, which LoadFromMemory reports.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Warning("AudioClip: cannot load {}: read error", path);
        return nullptr;
    }
    return LoadFromMemory(bytes.data(), bytes.size(), path);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(const void* data, std::size_t size, const std::string& name) {
    // Comes before the checks, so even a failed load leaves the system open. The backend test
    // further down needs the choice made here.
    AudioSystem::Open();
    const auto* bytes = static_cast<const unsigned char*>(data);
    Measured measured;
    std::string error;
    bool ok = false;
    if (bytes == nullptr || size == 0) {
        error = "empty file";
    } else if (size > static_cast<std::size_t>(INT32_MAX)) {
        // The SDL and stb_vorbis calls take the size as an int, so anything above INT32_MAX must
        // stop before the casts.
        error = "file too large";
    } else if (StartsWith(bytes, size, 0, "RIFF") && StartsWith(bytes, size, 8, "WAVE")) {
        ok = MeasureWav(bytes, size, measured, error);
    } else if (StartsWith(bytes, size, 0, "OggS")) {
        ok = MeasureOgg(bytes, size, measured, error);
    } else {
        error = "not a WAV or Ogg Vorbis file";
    }
    if (!ok) {
        Log::Warning("AudioClip: cannot load {}: {}", name, error);
        return nullptr;
    }

    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = name;
    clip->m_samples = measured.samples;
    clip->m_frequency = measured.frequency;
    clip->m_channels = measured.channels;
    // In seconds: 66150 frames at 44100 Hz give 1.5.
    clip->m_length = static_cast<double>(measured.samples) / static_cast<double>(measured.frequency);

    if (AudioSystem::backend() == AudioSystem::Backend::Device) {
        // SDL_mixer converts the samples to the device's format, so the measured values above keep
        // describing the file, not the chunk.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
        Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk == nullptr) {
            Log::Warning("AudioClip: cannot load {}: {}", name, Mix_GetError());
            // The clip is destroyed here without having been registered; its destructor then finds
            // no entry to erase and no chunk to free.
            return nullptr;
        }
        clip->m_chunk = chunk;
        clip->m_generation = AudioSystem::generation();
    }
    AudioSystem::Register(clip.get());
    return clip;
}

AudioClip::~AudioClip() {
    AudioSystem::Unregister(this);
    ReleaseDeviceData();
}

bool AudioClip::hasDeviceData() const { return chunkForDevice() != nullptr; }

// Null unless the chunk belongs to the device open now: one stamped with generation 3 is no longer
// handed out once the count is 4.
Mix_Chunk* AudioClip::chunkForDevice() const {
    if (m_chunk == nullptr || m_generation != AudioSystem::generation() ||
        AudioSystem::backend() != AudioSystem::Backend::Device)
        return nullptr;
    return m_chunk;
}

// Called by the destructor and by AudioSystem::Close. Clearing the pointer makes a second call do
// nothing.
void AudioClip::ReleaseDeviceData() {
    // Only a chunk of the open device can still be freed; Close releases each one before it goes.
    if (m_chunk != nullptr && chunkForDevice() != nullptr) Mix_FreeChunk(m_chunk);  // halts channels playing it
    m_chunk = nullptr;
}

}  // namespace engine
