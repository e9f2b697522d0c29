// A program started by fork and exec, whose end can be polled and whose peak memory is read.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace stubwright::x11 {

struct ProcessEnd {
    int status = 0;        // as from wait4
    long peak_rss_kb = 0;  // ru_maxrss
};

class ChildProcess {
public:
    // Runs command[0] (searched on PATH), its standard output going to our standard error;
    // throws std::runtime_error when it cannot be run.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // A descriptor that polls readable once the process has ended.
    int end_fd() const { return end_fd_; }

    // Waits up to timeout_ms for the end; true when the process has ended.
    bool WaitForEnd(int timeout_ms) const;

    // Collects an ended process (blocking until it ends) with its exit status and peak memory.
    ProcessEnd Reap();

    void Kill();

private:
    pid_t pid_ = -1;
    int end_fd_ = -1;
};

}  // namespace stubwright::x11
