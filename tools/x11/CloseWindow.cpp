// closewindow WINDOW_ID: asks a window to close as a window manager's close button does.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "XWindow.h"

int main(int argc, char** argv) {
    using namespace stubwright::x11;
    if (argc != 2) {
        std::fprintf(stderr, "usage: closewindow WINDOW_ID (decimal or 0x hexadecimal)\n");
        return 2;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "closewindow: not a window id: %s\n", argv[1]);
        return 2;
    }
    DisplayConnection connection;
    try {
        connection = OpenDisplay();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "closewindow: %s\n", error.what());
        return 1;
    }
    Display* display = connection.get();
    XErrorTrap trap;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    if (trap.Failed(display)) {
        std::fprintf(stderr, "closewindow: no window %s\n", argv[1]);
        return 1;
    }
    // Without the protocol a window manager would kill the client; say so instead.
    if (!AcceptsDeleteWindow(display, window)) {
        std::fprintf(stderr, "closewindow: window %s does not take WM_DELETE_WINDOW\n", argv[1]);
        return 1;
    }
    SendDeleteWindow(display, window);
    return trap.Failed(display) ? 1 : 0;
}
