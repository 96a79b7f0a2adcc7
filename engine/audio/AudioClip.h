#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound decoded once into memory, with its real length. WAV and Ogg Vorbis files are read; their
// length comes from the file itself, so it is the same with and without an audio device.
class AudioClip {
public:
    // The file types a clip can be made from, in the order a resource lookup should try them.
    static const std::vector<std::string>& FileExtensions();

    // Null, with one warning line, when the file is missing, unreadable or not a sound we can play.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path);
    // The same from bytes already in memory (a packaged resource); `name` is used in warnings.
    static std::shared_ptr<AudioClip> LoadFromMemory(const void* data, std::size_t size, const std::string& name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return m_name; }
    float length() const { return static_cast<float>(m_length); }  // seconds
    double lengthAsDouble() const { return m_length; }
    long samples() const { return m_samples; }  // sample frames at the file's own rate
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    // True when the samples are decoded for the open device (false in the silent backend).
    bool hasDeviceData() const;

private:
    friend class AudioSource;
    friend class AudioSystem;
    AudioClip() = default;
    Mix_Chunk* chunkForDevice() const;
    void ReleaseDeviceData();

    std::string m_name;
    double m_length = 0.0;
    long m_samples = 0;
    int m_frequency = 0;
    int m_channels = 0;
    Mix_Chunk* m_chunk = nullptr;
    unsigned m_generation = 0;  // the device the chunk was decoded for
};

}  // namespace engine
