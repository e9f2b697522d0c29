/*
 * Starts a program with fork and exec and follows it to its end. The constructor hears of a failed
 * exec through a pipe, so a bad command shows up as an exception in the caller and not as a child
 * that ends early. It then opens a pidfd, which WaitForEnd polls without collecting the child.
 * Reap does the collecting; until then the ended child keeps its pid, so Kill cannot reach some
 * other process.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace stubwright::x11 {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    // execvp finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);

    // The child writes errno here if exec fails; a successful exec closes it empty.
    int exec_error[2];
    if (pipe2(exec_error, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        close(exec_error[0]);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        const int error = errno;
        (void)!write(exec_error[1], &error, sizeof error);
        // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would
        // run and flush a second time.
        _exit(127);
    }
    // Our write end must be closed before the read: while it is open, a successful exec never
    // shows as end of file and the read blocks for good.
    close(exec_error[1]);
    int error = 0;
    ssize_t got;
    do {
        got = read(exec_error[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(exec_error[0]);
    if (got > 0) {
        // The child has already left through _exit, so this only clears it from the process table.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw std::runtime_error("cannot run " + command.front() + ": " + std::strerror(error));
    }
    // Through syscall: glibc 2.36 declares pidfd_open without C linkage for C++.
    end_fd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (end_fd_ < 0) {
        throw std::runtime_error(std::string("pidfd_open: ") + std::strerror(errno));
    }
}

ChildProcess::~ChildProcess() {
    if (end_fd_ >= 0) {
        close(end_fd_);
    }
}

bool ChildProcess::WaitForEnd(int timeout_ms) const {
    pollfd end{end_fd_, POLLIN, 0};
    int ready;
    do {
        ready = poll(&end, 1, timeout_ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

ProcessEnd ChildProcess::Reap() {
    ProcessEnd end;
    rusage usage{};
    while (wait4(pid_, &end.status, 0, &usage) < 0 && errno == EINTR) {
    }
    end.peak_rss_kb = usage.ru_maxrss;
    return end;
}

void ChildProcess::Kill() {
    kill(pid_, SIGKILL);
}

}  // namespace stubwright::x11
