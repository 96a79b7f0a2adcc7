/*
 * Forks a child that sends one int down a pipe for each finished step, kills it and collects what
 * it sent. The number of reports read decides when the kill comes, and Kill reaps the child before
 * it drains and closes the pipe. Reports still in the pipe therefore count too, so the last one
 * known is the last one sent.
 */
#include "tests/durability/KilledChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

KilledChild::KilledChild(const std::function<void(const Report&)>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(fds[0]);
        const int out = fds[1];
        work([out](int step) {
            if (::write(out, &step, sizeof step) != sizeof step) ::_exit(2);
        });
        ::_exit(1);  // no destructors, no test framework: this is not the test process
    }
    ::close(fds[1]);
    m_pipe = fds[0];
    // A failed fork leaves no child to signal; Kill then just empties and closes the pipe.
    if (m_pid < 0) Kill();
}

KilledChild::~KilledChild() { Kill(); }

bool KilledChild::KillAtRandomMoment(std::mt19937& random, int mostReports, int mostMicroseconds) {
    if (WaitForReports(std::uniform_int_distribution<int>(0, mostReports)(random))) {
        const int pause = std::uniform_int_distribution<int>(0, mostMicroseconds)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(pause));
    }
    Kill();
    return m_killed;
}

bool KilledChild::WaitForReports(int count) {
    while (m_reports < count)
        if (!ReadReport()) return false;
    return true;
}

void KilledChild::Kill() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // Lets the destructor call this again without signalling or waiting twice.
        m_pid = -1;
    }
    // The write end died with the child: read to the end of what it sent.
    while (m_pipe >= 0 && ReadReport()) {
    }
    if (m_pipe >= 0) ::close(m_pipe);
    m_pipe = -1;
}

bool KilledChild::ReadReport() {
    int step = 0;
    if (::read(m_pipe, &step, sizeof step) != sizeof step) return false;
    m_last = step;
    ++m_reports;
    return true;
}
