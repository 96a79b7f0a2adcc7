// Hostile gzip answers must fail with a reason, never crash or inflate past the limit; and whatever we
// compress must come back unchanged.
#include "engine/net/Gzip.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t kLimit = 1u << 20;
    std::string out, error;
    if (engine::Gzip::Decompress(input, out, error, kLimit) ? out.size() > kLimit : !out.empty() || error.empty())
        std::abort();
    if (!engine::Gzip::Decompress(engine::Gzip::Compress(input), out, error, size) || out != input) std::abort();
    return 0;
}
