/*
 * Puts a lowered soft limit in force on construction and restores the old one on destruction.
 */
#include "tests/engine/prefs/ResourceLimit.h"

#include <unistd.h>

ResourceLimit ResourceLimit::FreeFileHandles(int count) {
    // Limits apply to descriptor numbers: the lowest free one is where new files start.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    // The limit is one above the highest number allowed: with 5 the lowest free and a count of 1,
    // it is 6 and only descriptor 5 can still open.
    return ResourceLimit(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree + count));
}

ResourceLimit ResourceLimit::FileSize(rlim_t bytes) { return ResourceLimit(RLIMIT_FSIZE, bytes); }

ResourceLimit::ResourceLimit(int resource, rlim_t value) : m_resource(resource) {
    if (m_resource == RLIMIT_FSIZE) {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &m_savedSignal);
    }
    ::getrlimit(m_resource, &m_saved);
    rlimit lowered = m_saved;
    lowered.rlim_cur = value;
    m_active = ::setrlimit(m_resource, &lowered) == 0;
}

ResourceLimit::~ResourceLimit() {
    // The limit goes back before the signal's action, so no write meets the low limit with the old
    // action in place.
    if (m_active) ::setrlimit(m_resource, &m_saved);
    if (m_resource == RLIMIT_FSIZE) ::sigaction(SIGXFSZ, &m_savedSignal, nullptr);
}
