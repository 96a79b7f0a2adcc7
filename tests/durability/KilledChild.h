#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <random>

// A child process that works until it is killed with SIGKILL, telling the parent through a pipe each step
// it has completed.
class KilledChild {
public:
    using Report = std::function<void(int step)>;
    // Forks; the child runs `work`, which is not meant to return (the child ends when it does).
    explicit KilledChild(const std::function<void(const Report&)>& work);
    // Kills it, when that has not been done yet.
    ~KilledChild();
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    // Kills the child after a number of reports and then a pause, both drawn from `random` (from 0 up to
    // the given most), and reads what it reported before. False when it ended before the kill.
    bool KillAtRandomMoment(std::mt19937& random, int mostReports, int mostMicroseconds);
    // The last step reported, if any.
    std::optional<int> LastReport() const { return m_last; }

private:
    bool WaitForReports(int count);
    void Kill();
    bool ReadReport();

    pid_t m_pid = -1;
    int m_pipe = -1;
    int m_reports = 0;
    std::optional<int> m_last;
    bool m_killed = false;
};
