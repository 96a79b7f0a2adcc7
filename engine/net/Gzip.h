#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// gzip over zlib. Decompress accepts gzip data only (one or more members); anything else, cut-off data and
// output past the limit are errors with a reason, so a broken or hostile answer cannot pass as text or
// inflate into all of the memory.
class Gzip {
public:
    static constexpr std::size_t kDefaultMaxOutput = 32u * 1024u * 1024u;

    static bool Decompress(std::string_view data, std::string& out, std::string& error,
                           std::size_t maxOutput = kDefaultMaxOutput);
    static std::string Compress(std::string_view data);
};

}  // namespace engine
