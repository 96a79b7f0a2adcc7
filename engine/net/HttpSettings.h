#pragma once

#include <cstddef>

namespace engine {

// Limits every request of a client carries. Without timeouts a server that accepts and never answers would
// hold a request (and whatever waits behind it) for ever; without a size limit it could fill the memory.
struct HttpSettings {
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    std::size_t maxBodyBytes = 8u * 1024u * 1024u;
};

}  // namespace engine
