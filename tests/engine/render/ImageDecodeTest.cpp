#include "engine/render/internal/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    AppendBigEndian(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// An 8-bit RGBA PNG written here byte by byte, so decoding is checked against a writer of our own
// rather than against the codec's encoder. The header may declare a size other than the rows give.
Bytes Png(std::uint32_t width, std::uint32_t height, const std::vector<Bytes>& rows) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    AppendChunk(png, "IHDR", header);
    Bytes raw;
    for (const Bytes& row : rows) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), row.begin(), row.end());
    }
    Bytes packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

// Top-left red, top-right green; bottom-left blue, bottom-right half-transparent white.
Bytes TwoByTwoPng() {
    return Png(2, 2, {{255, 0, 0, 255, 0, 255, 0, 255}, {0, 0, 255, 255, 255, 255, 255, 128}});
}

Bytes Jpeg(const Bytes& pixels, int width, int height, int pixelFormat, int subsampling, int quality) {
    tjhandle jpeg = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(jpeg, pixels.data(), width, 0, height, pixelFormat, &out, &size, subsampling, quality, 0);
    Bytes bytes = failed ? Bytes() : Bytes(out, out + size);
    tjFree(out);
    tjDestroy(jpeg);
    return bytes;
}

// 16 x 16 grey in four flat 8 x 8 blocks. At quality 100 a flat block is its DC term alone with a
// quantiser of 1, so it decodes to exactly the grey it was written with.
Bytes FourGreysJpeg() {
    Bytes grey(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) grey[y * 16 + x] = static_cast<std::uint8_t>(y < 8 ? (x < 8 ? 0 : 85) : (x < 8 ? 170 : 255));
    return Jpeg(grey, 16, 16, TJPF_GRAY, TJSAMP_GRAY, 100);
}

Bytes ColourJpeg() {
    Bytes rgb(32 * 32 * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = 51;
        rgb[i + 1] = static_cast<std::uint8_t>(i % 96);
        rgb[i + 2] = 230;
    }
    return Jpeg(rgb, 32, 32, TJPF_RGB, TJSAMP_420, 85);
}

// The JPEG's frame header rewritten to declare another size; the scan data stays that of the small one.
Bytes DeclaringSize(Bytes jpeg, int width, int height) {
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8), jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8), jpeg[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

Bytes Rgba(const Texture2D& t, int x, int y) {
    const std::uint8_t* p = t.pixels() + (static_cast<std::size_t>(y) * t.width() + x) * 4;  // y from the top
    return Bytes(p, p + 4);
}

// A refused picture leaves the texture as it was and says so in one warning.
void ExpectRefused(const Bytes& bytes, const std::string& why, const std::string& reason = "") {
    testing_support::LogCapture log;
    Texture2D texture(4, 4);
    texture.SetPixel(1, 1, {1, 0, 0, 1});
    EXPECT_FALSE(texture.LoadImage(bytes)) << why;
    EXPECT_EQ(texture.width(), 4) << why;
    EXPECT_EQ(texture.height(), 4) << why;
    EXPECT_EQ(texture.GetPixel(1, 1), (Color{1, 0, 0, 1})) << why;
    const auto warnings = log.Warnings();
    ASSERT_EQ(warnings.size(), 1u) << why;
    EXPECT_NE(warnings[0].find(reason), std::string::npos) << why << ": " << warnings[0];
}

TEST(ImageDecodeTest, PngAndJpegDecodeToTheirExactPixels) {
    Texture2D png(4, 4);
    ASSERT_TRUE(png.LoadImage(TwoByTwoPng()));
    ASSERT_EQ(png.width(), 2);
    ASSERT_EQ(png.height(), 2);
    EXPECT_EQ(Rgba(png, 0, 0), (Bytes{255, 0, 0, 255}));
    EXPECT_EQ(Rgba(png, 1, 0), (Bytes{0, 255, 0, 255}));
    EXPECT_EQ(Rgba(png, 0, 1), (Bytes{0, 0, 255, 255}));
    EXPECT_EQ(Rgba(png, 1, 1), (Bytes{255, 255, 255, 128}));
    EXPECT_EQ(png.GetPixel(0, 0), (Color{0, 0, 1, 1}));  // pixel access counts from the bottom

    Texture2D grey(4, 4);
    ASSERT_TRUE(grey.LoadImage(FourGreysJpeg()));
    ASSERT_EQ(grey.width(), 16);
    const struct { int x, y; std::uint8_t value; } blocks[] = {{0, 0, 0}, {15, 7, 85}, {7, 8, 170}, {15, 15, 255}, {9, 3, 85}};
    for (const auto& b : blocks) EXPECT_EQ(Rgba(grey, b.x, b.y), (Bytes{b.value, b.value, b.value, 255})) << b.x << "," << b.y;

    Texture2D colour(4, 4);
    ASSERT_TRUE(colour.LoadImage(ColourJpeg()));
    EXPECT_EQ(colour.width(), 32);
    EXPECT_EQ(colour.height(), 32);
    EXPECT_NEAR(colour.GetPixel(20, 20).b, 230.0f / 255.0f, 0.03f);
    EXPECT_NEAR(colour.GetPixel(20, 20).r, 51.0f / 255.0f, 0.03f);
}

TEST(ImageDecodeTest, EncodedPngDecodesToTheSamePixels) {
    Texture2D source(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) source.SetPixel(x, y, Color::FromBytes(static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(100 * y), 7, static_cast<std::uint8_t>(60 + x)));
    Texture2D back(4, 4);
    ASSERT_TRUE(back.LoadImage(source.EncodeToPNG()));
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(std::memcmp(back.pixels(), source.pixels(), 3 * 2 * 4), 0);
}

TEST(ImageDecodeTest, PicturesLargerThanTheLimitAreRefusedBeforeDecoding) {
    const Bytes tinyJpeg = Jpeg(Bytes(8 * 8, 128), 8, 8, TJPF_GRAY, TJSAMP_GRAY, 50);
    const Bytes hugeJpeg = DeclaringSize(tinyJpeg, 17000, 17000);
    ASSERT_LT(hugeJpeg.size(), 400u);  // a few hundred bytes that claim 1.2 GB of pixels
    ExpectRefused(hugeJpeg, "17000 x 17000 JPEG", "limit");
    ExpectRefused(DeclaringSize(tinyJpeg, ImageCodec::kMaxSide + 1, 8), "JPEG too wide", "limit");
    const std::vector<Bytes> row = {Bytes(8, 0)};
    ExpectRefused(Png(ImageCodec::kMaxSide + 1, 1, row), "PNG too wide", "limit");
    ExpectRefused(Png(1, ImageCodec::kMaxSide + 1, row), "PNG too high", "limit");
    ExpectRefused(Png(5000, 5000, row), "PNG of too many pixels", "limit");  // each side within the cap

    // The widest picture allowed still decodes.
    Texture2D wide(ImageCodec::kMaxSide, 1);
    Texture2D back(4, 4);
    EXPECT_TRUE(back.LoadImage(wide.EncodeToPNG()));
    EXPECT_EQ(back.width(), ImageCodec::kMaxSide);
}

TEST(ImageDecodeTest, DamagedPicturesAreRefused) {
    const Bytes png = TwoByTwoPng();
    const Bytes jpeg = ColourJpeg();
    auto cut = [](const Bytes& b, std::size_t size) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(size)); };
    auto flipped = [](Bytes b, std::size_t at) {
        b[at] ^= 0xff;
        return b;
    };
    ExpectRefused({}, "empty", "empty");
    ExpectRefused({'G', 'I', 'F', '8', '9', 'a', 0, 0}, "another format", "not a PNG or JPEG");
    ExpectRefused(cut(png, 8), "PNG signature alone");
    ExpectRefused(cut(png, 20), "PNG cut in its header");
    ExpectRefused(cut(png, 50), "PNG cut in its pixels");
    ExpectRefused(cut(png, png.size() - 13), "PNG without the last byte of its pixel chunk");
    ExpectRefused(flipped(png, 44), "PNG with a damaged pixel chunk");
    ExpectRefused(cut(jpeg, 3), "JPEG signature alone");
    ExpectRefused(cut(jpeg, 100), "JPEG cut in its tables");
    ExpectRefused(cut(jpeg, jpeg.size() / 2), "JPEG cut in its pixels");
    ExpectRefused(cut(jpeg, jpeg.size() - 2), "JPEG without its end marker");
}

// Every cut and every damaged byte of a small PNG and JPEG: under the sanitizers this is where a
// decoder's undefined behaviour would show. A PNG's checksums catch every change before its end chunk
// (12 bytes that the pixels do not need); a JPEG's pixel data has no checksum, so a damaged one may
// still decode, but never to more than the size limit.
TEST(ImageDecodeTest, EveryCutAndDamagedByteIsSafe) {
    testing_support::LogCapture quiet;
    const Bytes png = TwoByTwoPng();
    const std::size_t endChunk = png.size() - 12;
    for (std::size_t at = 0; at < png.size(); ++at) {
        Bytes damaged = png;
        damaged[at] ^= 0x5a;
        Texture2D texture(4, 4);
        EXPECT_EQ(texture.LoadImage(damaged), at >= endChunk) << "PNG byte " << at;
        EXPECT_EQ(texture.LoadImage(Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(at))), at >= endChunk)
            << "PNG cut at " << at;
        if (at >= endChunk) {
            EXPECT_EQ(Rgba(texture, 1, 1), (Bytes{255, 255, 255, 128}));
        }
    }
    const Bytes jpeg = ColourJpeg();
    for (std::size_t at = 0; at < jpeg.size(); ++at) {
        Bytes damaged = jpeg;
        damaged[at] ^= 0x5a;
        Texture2D texture(4, 4);
        if (texture.LoadImage(damaged)) {
            EXPECT_LE(static_cast<std::int64_t>(texture.width()) * texture.height(), ImageCodec::kMaxPixels) << "JPEG byte " << at;
        } else {
            EXPECT_EQ(texture.width(), 4) << "JPEG byte " << at;
        }
        EXPECT_FALSE(texture.LoadImage(Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(at)))) << "JPEG cut at " << at;
    }
}

}  // namespace
