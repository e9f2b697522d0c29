// holdclipboard [SECONDS]: owns the CLIPBOARD selection and never answers a request for it, as a
// hung program would; ends on SIGTERM, SIGINT or after SECONDS (default 60).
#include <X11/Xatom.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "XWindow.h"

int main(int argc, char** argv) {
    using namespace stubwright::x11;
    long seconds = 60;
    if (argc > 2 || (argc == 2 && (seconds = std::strtol(argv[1], nullptr, 10)) <= 0)) {
        std::fprintf(stderr, "usage: holdclipboard [SECONDS]\n");
        return 2;
    }
    // Blocked before anything else, so that a signal sent early still ends the wait below.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    sigprocmask(SIG_BLOCK, &ending, nullptr);

    DisplayConnection connection;
    try {
        connection = OpenDisplay();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holdclipboard: %s\n", error.what());
        return 1;
    }
    Display* display = connection.get();
    const Window owner =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, owner, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != owner) {
        std::fprintf(stderr, "holdclipboard: could not take the clipboard\n");
        return 1;
    }
    std::printf("owner=0x%lx\n", owner);
    std::fflush(stdout);

    // Requests queue up unread in the connection: no one who asks gets an answer.
    const timespec limit{seconds, 0};
    while (sigtimedwait(&ending, nullptr, &limit) < 0 && errno == EINTR) {
    }
    return 0;
}
