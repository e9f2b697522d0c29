// waitmapped: starts a program, times it until its top-level window maps, then leaves it running,
// waits for its end, or closes it, and reports exit status and peak memory.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XWindow.h"

namespace stubwright::x11 {
namespace {

// The exit statuses listed here are the numbers that Failure carries and main returns, so a change
// to either needs the other.
constexpr const char* kUsage = R"(usage: waitmapped [OPTIONS] -- COMMAND [ARGS...]

Starts COMMAND and waits until a top-level window of it (by _NET_WM_PID) maps on $DISPLAY,
with or without a window manager.
Prints shell-style lines as they become known (COMMAND's own output goes to standard error):
  pid=PID  window=0xID  mapped_ms=MS        once mapped (launch to MapNotify)
  exit_code=N | signal=N  peak_rss_kb=KB    after the end (--then wait or close)

Options:
  --caption TEXT       only a window whose WM_NAME is TEXT counts (default: any)
  --timeout MS         give up waiting for the map after MS (default 10000)
  --then ACTION        after the map: leave (exit, program keeps running),
                       wait (until the program ends by itself) or
                       close (send WM_DELETE_WINDOW, then wait; the default)
  --hold MS            with close: let the window live MS before closing (default 0)
  --exit-timeout MS    give up waiting for the end after MS (default 10000)

Exit status: 0 all well (and the program ended with 0, when it ended), 1 the program ended
otherwise, 2 usage, 3 no window in time, 4 the program ended before mapping, 5 it did not
end in time (killed), 6 other failures.
)";

// What Run does once the window has mapped: kLeave returns at once, kWait goes straight to the
// wait for the end, and kClose holds, sends the close request and then joins the same wait.
enum class Then { kLeave, kWait, kClose };

struct Options {
    std::optional<std::string> caption;
    int timeout_ms = 10000;
    Then then = Then::kClose;
    int hold_ms = 0;
    int exit_timeout_ms = 10000;
    std::vector<std::string> command;
};

// Ends the run from any depth: main prints the message and returns exit_status, adding the usage
// text for status 2. It does not derive from std::exception, so a handler for that type alone
// would miss it.
struct Failure {
    int exit_status;
    std::string message;
};

// Reads a whole number from 0 to 86,400,000, which is 24 hours and fits an int. "1500" gives 1500;
// "15s" stops at the s and is refused, as is an empty text. A number too large for long comes back
// from strtol as the largest long and fails the upper limit.
int Milliseconds(const char* option, const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 24L * 3600 * 1000) {
        throw Failure{2, std::string(option) + ": not a duration in milliseconds: " + text};
    }
    return static_cast<int>(value);
}

Options Parse(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        // Checked after --help, the one option that stands alone. Every other one takes the next
        // word as its value, whatever that word is, so even "--" right after an option is read as
        // its value.
        if (i + 1 >= argc) {
            throw Failure{2, option + ": needs a value"};
        }
        const char* value = argv[++i];
        if (option == "--caption") {
            options.caption = value;
        } else if (option == "--timeout") {
            // The index already stands on the value here, so the option's own name, wanted for the
            // error text, is one back.
            options.timeout_ms = Milliseconds(argv[i - 1], value);
        } else if (option == "--hold") {
            options.hold_ms = Milliseconds(argv[i - 1], value);
        } else if (option == "--exit-timeout") {
            options.exit_timeout_ms = Milliseconds(argv[i - 1], value);
        } else if (option == "--then") {
            const std::string action = value;
            if (action == "leave") {
                options.then = Then::kLeave;
            } else if (action == "wait") {
                options.then = Then::kWait;
            } else if (action == "close") {
                options.then = Then::kClose;
            } else {
                throw Failure{2, "--then: leave, wait or close, not " + action};
            }
        } else {
            throw Failure{2, "unknown option " + option};
        }
    }
    // The loop stops on "--" or at argc. For "waitmapped --hold 5 -- prog", argc is 5 and i is 3,
    // so the command starts at argv[4]. Without "--", i equals argc and i + 1 would point past the
    // end of the range; min brings it back to argc, which gives an empty command and the failure
    // below.
    options.command.assign(argv + std::min(i + 1, argc), argv + argc);
    if (options.command.empty()) {
        throw Failure{2, "no command after --"};
    }
    return options;
}

using Clock = std::chrono::steady_clock;

// Rounds up, because WaitForMap takes 0 to mean that the deadline has passed: 0.4 ms left gives 1
// and one more poll, not an early failure. A deadline already behind us gives 0, never a negative
// number, which poll would take as no limit.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

// Whether a window just mapped is the program's; notes the others in OTHERS.
bool IsProgramWindow(Display* display, Window window, const ChildProcess& child,
                     const Options& options, std::string& others) {
    // The window can vanish between its event and these reads, and the X error from that must not
    // end the tool. Failed is asked only after both reads, since its sync covers them together.
    XErrorTrap trap;
    const auto pid = WindowPid(display, window);
    const auto name = WindowName(display, window);
    if (trap.Failed(display)) {
        return false;  // gone already
    }
    // A window without _NET_WM_PID passes the pid test, so a program that does not set it can
    // still be found. A caption that was asked for must match exactly, and a window without a name
    // then never matches.
    if ((!pid || *pid == child.pid()) && (!options.caption || name == options.caption)) {
        return true;
    }
    others += " '" + name.value_or("") + "' (pid " +
              (pid ? std::to_string(*pid) : std::string("unknown")) + ")";
    return false;
}

// Whether a window that a window manager took into its frame has mapped already; from then on
// its own MapNotify comes to us, no longer through the root.
bool FollowReparented(Display* display, Window window) {
    XErrorTrap trap;
    // Selected before the state is asked for, so that no map falls between the two: one that came
    // earlier shows in map_state, and a later one sends a MapNotify.
    XSelectInput(display, window, StructureNotifyMask);
    XWindowAttributes attributes;
    // Anything but IsUnmapped counts, so a window that is mapped inside a frame not yet mapped
    // itself is taken as well.
    const bool mapped =
        XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped;
    return !trap.Failed(display) && mapped;
}

// Waits for a MapNotify of a matching window; the root's SubstructureNotify is already selected.
Window WaitForMap(Display* display, const ChildProcess& child, const Options& options,
                  Clock::time_point start) {
    const auto deadline = start + std::chrono::milliseconds(options.timeout_ms);
    std::string others;
    for (;;) {
        // Emptied before each poll, because events that Xlib has already read into its queue no
        // longer make the connection readable.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = None;
            // Override-redirect windows, such as menus and tooltips, bypass the window manager and
            // are not the top-level window sought.
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                window = event.xmap.window;
            } else if (event.type == ReparentNotify &&
                       event.xreparent.event == DefaultRootWindow(display) &&
                       event.xreparent.parent != DefaultRootWindow(display) &&
                       FollowReparented(display, event.xreparent.window)) {
                window = event.xreparent.window;
            }
            if (window != None && IsProgramWindow(display, window, child, options, others)) {
                return window;
            }
        }
        const int left = MillisecondsLeft(deadline);
        if (left == 0) {
            throw Failure{3, "no matching window mapped within " +
                                 std::to_string(options.timeout_ms) + " ms" +
                                 (others.empty() ? "" : "; other windows mapped:" + others)};
        }
        pollfd ready[] = {{ConnectionNumber(display), POLLIN, 0}, {child.end_fd(), POLLIN, 0}};
        // The program's end counts only when no X event is left to read. A window that mapped just
        // before the end is thus still found on the next round.
        if (poll(ready, 2, left) > 0 && (ready[1].revents & POLLIN) != 0 &&
            XPending(display) == 0) {
            throw Failure{4, "the program ended before its window mapped"};
        }
    }
}

// Prints how the program ended; returns 0 for exit code 0, else 1.
int ReportEnd(ChildProcess& child) {
    const ProcessEnd end = child.Reap();
    if (WIFEXITED(end.status)) {
        std::printf("exit_code=%d\n", WEXITSTATUS(end.status));
    } else {
        // wait4 was called without options, so it reports only children that have ended; one that
        // did not exit was ended by a signal.
        std::printf("signal=%d\n", WTERMSIG(end.status));
    }
    std::printf("peak_rss_kb=%ld\n", end.peak_rss_kb);
    std::fflush(stdout);
    // WEXITSTATUS has a meaning only after WIFEXITED, hence the order of the test.
    return WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0 ? 0 : 1;
}

int Run(const Options& options) {
    const DisplayConnection connection = OpenDisplay();
    Display* display = connection.get();
    // Without this flag the started program would inherit our X connection, and with leave it
    // would hold that open after we have gone.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    // Subscribe before the launch, so that no map can come unseen.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // XSelectInput only queues its request; the sync makes sure that the server has acted on it
    // before the program starts.
    XSync(display, False);

    // Taken before the fork, so that mapped_ms and the map timeout both include the time to start
    // the program.
    const auto start = Clock::now();
    ChildProcess child(options.command);
    Window window;
    try {
        window = WaitForMap(display, child, options, start);
    } catch (const Failure&) {
        // Also reached when the program has ended by itself. It is not collected yet, so the
        // signal does nothing then, and ReportEnd still prints its real end before the failure
        // goes on to main.
        child.Kill();
        ReportEnd(child);
        throw;
    }
    const std::chrono::duration<double, std::milli> mapped = Clock::now() - start;
    std::printf("pid=%d\nwindow=0x%lx\nmapped_ms=%.1f\n", child.pid(), window, mapped.count());
    std::fflush(stdout);

    // Leaving the scope closes only the pidfd; the destructor neither kills nor waits, so the
    // program runs on.
    if (options.then == Then::kLeave) {
        return 0;
    }
    if (options.then == Then::kClose) {
        // The hold is spent waiting for the end, so a program that ends early is noticed at once.
        // A hold of 0 only looks and goes on.
        if (child.WaitForEnd(options.hold_ms)) {
            ReportEnd(child);
            throw Failure{1, "the program ended by itself before it was closed"};
        }
        XErrorTrap trap;
        SendDeleteWindow(display, window);
        if (trap.Failed(display)) {
            throw Failure{6, "could not send WM_DELETE_WINDOW"};
        }
    }
    // Reached for both wait and close; after a close the time counts from the sending of the
    // request, not from the map.
    if (!child.WaitForEnd(options.exit_timeout_ms)) {
        child.Kill();
        ReportEnd(child);
        throw Failure{5, "the program did not end within " +
                             std::to_string(options.exit_timeout_ms) + " ms; killed"};
    }
    return ReportEnd(child);
}

}  // namespace
}  // namespace stubwright::x11

int main(int argc, char** argv) {
    using namespace stubwright::x11;
    try {
        return Run(Parse(argc, argv));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "waitmapped: %s\n", failure.message.c_str());
        if (failure.exit_status == 2) {
            std::fputs(kUsage, stderr);
        }
        return failure.exit_status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "waitmapped: %s\n", error.what());
        return 6;
    }
}
