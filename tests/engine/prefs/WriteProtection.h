#pragma once

#include <filesystem>
#include <string>

// Makes a file or a folder impossible to write for this process while it lives, root included: root is
// not stopped by permissions, so for root it sets the immutable attribute, for anyone else it takes the
// write permission away.
class WriteProtection {
public:
    explicit WriteProtection(std::filesystem::path target);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    // Empty when writes are refused now; otherwise why they are not (no immutable attribute on this file
    // system, no right to set it...).
    const std::string& failure() const { return m_failure; }

private:
    bool SetImmutable(bool on);
    std::string CheckRefused() const;

    std::filesystem::path m_target;
    std::string m_failure;
    bool m_immutable = false;
    bool m_chmodded = false;
    std::filesystem::perms m_savedPerms = std::filesystem::perms::none;
};
