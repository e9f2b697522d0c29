// Xlib helpers shared by the test tools: window properties and the window manager's close request.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

namespace stubwright::x11 {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// A connection to the X server that closes on every way out of its scope.
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// Connects to $DISPLAY; throws std::runtime_error naming the display when that fails.
DisplayConnection OpenDisplay();

// Keeps X errors (a window that vanished, a bad id) from ending the program; remembers the last.
class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Syncs with the server and returns whether any request since the last call failed.
    bool Failed(Display* display);

private:
    int (*previous_)(Display*, XErrorEvent*);
};

// WM_NAME as its raw bytes, or _NET_WM_NAME when WM_NAME is not set.
std::optional<std::string> WindowName(Display* display, Window window);

// _NET_WM_PID, which Qt and most toolkits set on their top-level windows.
std::optional<pid_t> WindowPid(Display* display, Window window);

// Whether WM_PROTOCOLS lists WM_DELETE_WINDOW.
bool AcceptsDeleteWindow(Display* display, Window window);

// Sends the WM_DELETE_WINDOW client message, as a window manager does for the close button.
void SendDeleteWindow(Display* display, Window window);

}  // namespace stubwright::x11
