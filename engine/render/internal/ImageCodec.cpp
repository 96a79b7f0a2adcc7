/*
 * Decodes PNG and JPEG bytes into packed RGBA and encodes RGBA as PNG. Decode picks the format
 * from the leading bytes, and each decoder reads the header, checks the size and only then
 * allocates and decodes. Failures come back as an Image with only its error set.
 */
#include "engine/render/internal/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    // The length test comes first so that short input is not read past its end.
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

ImageCodec::Image Refused(std::string reason) {
    ImageCodec::Image image;
    image.error = std::move(reason);
    return image;
}

struct TurboJpegCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

}  // namespace

ImageCodec::Image ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Refused("empty");
    if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes);
    if (StartsWith(bytes, kJpegSignature)) return DecodeJpeg(bytes);
    return Refused("not a PNG or JPEG picture");
}

std::string ImageCodec::CheckSize(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) return "no pixels";
    // With 64-bit arguments the product of two int or 32-bit PNG sides that passed the side limit
    // cannot overflow. 8192 x 2048 is exactly the pixel limit and passes; 5000 x 5000 fails
    // although each side is allowed.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        return std::to_string(width) + "x" + std::to_string(height) + " is larger than the picture size limit";
    return "";
}

ImageCodec::Image ImageCodec::DecodePng(std::span<const std::uint8_t> bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return Refused(png.message);
    std::string tooLarge = CheckSize(png.width, png.height);
    if (!tooLarge.empty()) {
        // A successful begin leaves libpng holding read state, normally released by the finish
        // call that this return skips.
        png_image_free(&png);
        return Refused(std::move(tooLarge));
    }
    // Asks libpng to convert whatever the file holds to RGBA. It must be set before
    // PNG_IMAGE_SIZE, which depends on the format.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // Frees what the read holds, whether it succeeds or not.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return Refused(png.message);
    return image;
}

ImageCodec::Image ImageCodec::DecodeJpeg(std::span<const std::uint8_t> bytes) {
    // The owner closes the decompressor on each of the returns below.
    const std::unique_ptr<void, TurboJpegCloser> jpeg(tjInitDecompress());
    // There is no handle to ask yet, so null fetches the library's general error.
    if (!jpeg) return Refused(tjGetErrorStr2(nullptr));
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colourspace) != 0)
        return Refused(tjGetErrorStr2(jpeg.get()));
    std::string tooLarge = CheckSize(width, height);
    if (!tooLarge.empty()) return Refused(std::move(tooLarge));
    Image image;
    image.width = width;
    image.height = height;
    // Packed rows, matching the pitch of 0 passed to the decompressor, which stands for width * 4.
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // A warning means damaged data (a truncated file among them): refused rather than shown half grey.
    // The scan limit stops progressive files built to take minutes to decode.
    if (tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), image.rgba.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        return Refused(tjGetErrorStr2(jpeg.get()));
    return image;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(int width, int height, const std::uint8_t* rgba) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    // Room for the worst case, so the picture is compressed once.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<std::uint8_t> out(size);
    // `size` goes in as the buffer's capacity and comes back as the bytes written, hence the
    // resize. The row stride of 0 means `rgba` is packed, so it must hold width * height * 4
    // bytes.
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgba, 0, nullptr)) return {};
    out.resize(size);
    return out;
}

}  // namespace engine
