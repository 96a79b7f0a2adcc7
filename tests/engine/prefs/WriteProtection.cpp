/*
 * Takes write access away from a file or folder, then tries a write to see whether that took hold.
 * Root goes through the immutable attribute, other users through the permission bits, and a flag
 * records which of the two the destructor must undo. A failure on the way ends up as text in
 * m_failure, which stays empty when the trial write was refused.
 */
#include "tests/engine/prefs/WriteProtection.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

WriteProtection::WriteProtection(fs::path target) : m_target(std::move(target)) {
    if (::geteuid() == 0) {
        if (!SetImmutable(true)) return;
        m_immutable = true;
    } else {
        std::error_code ec;
        // Read before the change, because the destructor puts the whole set back.
        m_savedPerms = fs::status(m_target, ec).permissions();
        fs::permissions(m_target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
        if (ec) {
            m_failure = "cannot take the write permission away: " + ec.message();
            return;
        }
        m_chmodded = true;
    }
    m_failure = CheckRefused();
}

WriteProtection::~WriteProtection() {
    if (m_immutable) SetImmutable(false);
    std::error_code ignored;
    if (m_chmodded) fs::permissions(m_target, m_savedPerms, fs::perm_options::replace, ignored);
}

bool WriteProtection::SetImmutable(bool on) {
    const int fd = ::open(m_target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_failure = std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Starts from the flags just read, so the target's other attributes stay as they are.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!done) m_failure = std::string("no immutable attribute here: ") + std::strerror(errno);
    ::close(fd);
    return done;
}

// Proves the protection: a write that still works means the test would not test anything.
std::string WriteProtection::CheckRefused() const {
    // A folder cannot itself be opened for writing, so the trial creates a file in it; a file is
    // opened without O_TRUNC and keeps its content.
    const bool folder = fs::is_directory(m_target);
    const fs::path probe = folder ? m_target / "write-probe" : m_target;
    const int fd = folder ? ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)
                          : ::open(probe.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return {};
    ::close(fd);
    if (folder) ::unlink(probe.c_str());
    return "writes still succeed";
}
