/*
 * Wraps the Xlib calls the tools share. Property reads go through ReadProperty, which copies
 * Xlib's buffer into a vector and frees it, so callers get plain values or nothing. Errors arrive
 * apart from the requests that caused them: a caller sets up an XErrorTrap, makes its requests and
 * then asks Failed, which syncs before it looks at the shared flag.
 */
#include "XWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <vector>

namespace stubwright::x11 {
namespace {

// Xlib's error handler is one plain function for the whole process and gets no pointer of ours, so
// the trap can learn of an error only through a variable at this level.
bool error_seen = false;

// Returning lets the program go on, where Xlib's default handler would exit.
int RecordError(Display*, XErrorEvent*) {
    error_seen = true;
    return 0;
}

// The property's items, of 8 bits as bytes, of 32 bits as longs (as Xlib hands them out).
template <typename Item>
std::optional<std::vector<Item>> ReadProperty(Display* display, Window window, const char* name) {
    const Atom property = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length counts units of 4 bytes, so at most 65,536 * 4 = 262,144 bytes are read. A
    // property that is not set still gives Success, with type None, which is why the test below
    // looks at both.
    const int status =
        XGetWindowProperty(display, window, property, 0, 1 << 16, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &data);
    if (status != Success || type == None || data == nullptr) {
        if (data != nullptr) {
            XFree(data);
        }
        return std::nullopt;
    }
    std::optional<std::vector<Item>> items;
    // Xlib hands out 32-bit items as longs, 8 bytes each on 64-bit Linux, so Item must be long and
    // not a 32-bit type. A property of another format than Item's gives nothing.
    if (format == static_cast<int>(sizeof(Item) == 1 ? 8 : 32)) {
        const Item* first = reinterpret_cast<const Item*>(data);
        items.emplace(first, first + count);
    }
    XFree(data);
    return items;
}

}  // namespace

DisplayConnection OpenDisplay() {
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) {
        throw std::runtime_error(std::string("cannot open display ") + XDisplayName(nullptr));
    }
    return display;
}

XErrorTrap::XErrorTrap() : previous_(XSetErrorHandler(RecordError)) {}

XErrorTrap::~XErrorTrap() {
    XSetErrorHandler(previous_);
}

bool XErrorTrap::Failed(Display* display) {
    // Waits until the server has handled all requests sent so far, so that their errors have
    // reached RecordError before the flag is read.
    XSync(display, False);
    const bool failed = error_seen;
    error_seen = false;
    return failed;
}

std::optional<std::string> WindowName(Display* display, Window window) {
    for (const char* property : {"WM_NAME", "_NET_WM_NAME"}) {
        if (auto bytes = ReadProperty<char>(display, window, property)) {
            return std::string(bytes->begin(), bytes->end());
        }
    }
    return std::nullopt;
}

std::optional<pid_t> WindowPid(Display* display, Window window) {
    const auto pid = ReadProperty<long>(display, window, "_NET_WM_PID");
    if (!pid || pid->size() != 1) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid->front());
}

bool AcceptsDeleteWindow(Display* display, Window window) {
    const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const auto protocols = ReadProperty<long>(display, window, "WM_PROTOCOLS");
    if (!protocols) {
        return false;
    }
    for (const long protocol : *protocols) {
        if (static_cast<Atom>(protocol) == delete_window) {
            return true;
        }
    }
    return false;
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Sends the request out without waiting for an answer; a caller that wants to know of an error
    // asks its trap, which syncs.
    XFlush(display);
}

}  // namespace stubwright::x11
