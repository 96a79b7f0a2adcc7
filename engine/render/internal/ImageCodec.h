#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// PNG and JPEG pictures to and from RGBA pixels (8 bits each, rows from the top). Pictures come from
// outside the program (package files, downloads), so they are decoded by libpng and libjpeg-turbo,
// which are built and fuzzed for hostile input, and a picture's declared size is checked against the
// caps below before any pixel is decoded: a file of a few hundred bytes may claim gigabytes.
class ImageCodec {
public:
    // The widest backgrounds are a few thousand pixels across at 1080 pixels high; the largest texture
    // the game makes is a screen's worth. Either side at most 8192 pixels, and at most 16 Mi pixels
    // (64 MiB of RGBA) in all.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        // Why the bytes were refused; empty when the picture decoded.
        std::string error;
    };

    static Image Decode(std::span<const std::uint8_t> bytes);
    // An 8-bit RGBA PNG, or nothing when libpng cannot write it.
    static std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint8_t* rgba);

private:
    static Image DecodePng(std::span<const std::uint8_t> bytes);
    static Image DecodeJpeg(std::span<const std::uint8_t> bytes);
    // An empty text when width x height is within the caps.
    static std::string CheckSize(std::int64_t width, std::int64_t height);
};

}  // namespace engine
