/*
 * Starts a program with posix_spawn, feeds it a file or /dev/null, and captures what it writes
 * through two pipes. RunProgram prepares the argument array and the redirections, spawns the
 * child, closes its own write ends and lets Drain read until both pipes end. Only then does it
 * wait for the child and turn the wait status into an exit code. Pipe and SpawnActions free what
 * they hold in their destructors, so a throw from any step leaks no descriptor.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace stubwright::testing {

namespace {

[[noreturn]] void Fail(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

// Owns both descriptors. An end set to -1 is closed already, so closing early and again in the
// destructor is harmless.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int ends[2];
        // O_CLOEXEC keeps the original ends out of the spawned program; the copies made by dup2 do
        // not carry the flag and stay open there.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            Fail("pipe", errno);
        }
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void CloseRead() { Close(read); }
    void CloseWrite() { Close(write); }
    static void Close(int& fd) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
};

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Both pipes are read together: a child that fills one while we wait on the other would hang.
void Drain(Pipe& out, Pipe& err, std::string& outText, std::string& errText) {
    std::array<pollfd, 2> ends{pollfd{out.read, POLLIN, 0}, pollfd{err.read, POLLIN, 0}};
    std::array<std::string*, 2> texts{&outText, &errText};
    std::array<char, 65536> buffer;
    while (ends[0].fd >= 0 || ends[1].fd >= 0) {
        if (poll(ends.data(), ends.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("poll", errno);
        }
        for (size_t i = 0; i < ends.size(); ++i) {
            // Any event leads to a read, not just POLLIN: a closed pipe may report POLLHUP alone,
            // and skipping that would loop forever.
            if (ends[i].fd < 0 || ends[i].revents == 0) {
                continue;
            }
            const ssize_t got = read(ends[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                texts[i]->append(buffer.data(), static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // poll ignores negative descriptors, so this retires the entry at end of file or
                // on a real error. The Pipe still closes the descriptor itself.
                ends[i].fd = -1;
            }
        }
    }
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& outPath, const std::string& inPath) {
    // The pointers borrow from path and arguments, which outlive the spawn; the const_cast only
    // satisfies the argv type.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    Pipe out, err;
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO,
                                     inPath.empty() ? "/dev/null" : inPath.c_str(), O_RDONLY, 0);
    if (outPath.empty()) {
        posix_spawn_file_actions_adddup2(actions.get(), out.write, STDOUT_FILENO);
    } else {
        // Nothing then writes to the out pipe, so Drain sees its end at once and run.out stays
        // empty.
        posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_adddup2(actions.get(), err.write, STDERR_FILENO);

    pid_t pid;
    // posix_spawn returns the error number instead of setting errno.
    const int error = posix_spawn(&pid, path.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (error != 0) {
        Fail("cannot run " + path, error);
    }
    // While the parent holds a write end, read never reports end of file and Drain would not
    // return.
    out.CloseWrite();
    err.CloseWrite();

    ProgramRun run;
    Drain(out, err, run.out, run.err);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            Fail("waitpid", errno);
        }
    }
    // Exit status 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace stubwright::testing
