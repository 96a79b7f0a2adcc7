#pragma once

#include <sys/resource.h>

#include <csignal>

// Lowers one of this process's limits while it lives, to make the store's file operations fail the way
// they do on a busy or full device.
class ResourceLimit {
public:
    // Only `count` more files can be opened.
    static ResourceLimit FreeFileHandles(int count);
    // No file can grow past `bytes`: writes beyond fail as on a full disk (EFBIG), instead of the signal
    // that would end the process.
    static ResourceLimit FileSize(rlim_t bytes);

    ~ResourceLimit();
    ResourceLimit(const ResourceLimit&) = delete;
    ResourceLimit& operator=(const ResourceLimit&) = delete;

private:
    ResourceLimit(int resource, rlim_t value);

    int m_resource;
    rlimit m_saved{};
    bool m_active = false;
    struct sigaction m_savedSignal{};
};
