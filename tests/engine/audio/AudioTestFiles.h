/*
 * Gives the audio tests their input: small WAV files built byte by byte in memory and written to a
 * temporary folder, and the paths of packaged sounds. Wav builds the header and samples and passes
 * them to Write, which stores the bytes and returns the path for the caller to load.
 */
#pragma once

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Sound files made by the tests themselves, in a folder of their own.
class AudioFiles {
public:
    // A 16-bit PCM WAV of `frames` sample frames: a quiet square wave, so a device really plays something.
    std::string Wav(const std::string& name, std::uint32_t frames, std::uint32_t rate = 44100,
                    std::uint16_t channels = 1) const {
        std::vector<std::int16_t> samples(static_cast<size_t>(frames) * channels);
        // Dividing by the channel count turns the sample index into its frame, so all channels of
        // a frame get the same value. The sign flips every 50 frames, which makes 441 Hz at the
        // default rate.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = ((i / channels / 50) % 2 == 0) ? 1000 : -1000;
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        std::string bytes;
        // Low byte first, as WAV requires, whatever the byte order of the machine.
        auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
        auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
        bytes += "RIFF";
        // The size leaves out the 8 bytes up to and including itself: 36 more header bytes, then
        // the samples.
        put32(36 + dataBytes);
        bytes += "WAVEfmt ";
        put32(16);
        put16(1);
        put16(channels);
        put32(rate);
        put32(rate * channels * 2);
        put16(static_cast<std::uint16_t>(channels * 2));
        put16(16);
        bytes += "data";
        put32(dataBytes);
        bytes.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
        return Write(name, bytes);
    }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = m_dir.File(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        // The stream is closed when the function returns, so the caller can open the file at once.
        return path;
    }

    std::string Path(const std::string& name) const { return m_dir.File(name); }

private:
    testing_support::TempDir m_dir{"audio"};
};

// The packaged sounds: resource path without extension → file.
inline std::string AssetSound(const std::string& resource) {
    // If both files exist, the .ogg is taken.
    for (const char* ext : {".ogg", ".wav"}) {
        const std::string path = std::string(CARWASH_ASSET_DIR) + "/Resources/" + resource + ext;
        if (std::filesystem::exists(path)) return path;
    }
    return std::string(CARWASH_ASSET_DIR) + "/Resources/" + resource + ".missing";
}
