// pingwindow WINDOW MILLISECONDS: sends WINDOW the _NET_WM_PING a window manager sends to find a
// hung program, every 10 ms for MILLISECONDS, and prints the longest any ping waited for its
// answer (one unanswered at the end counts until then): longest_unanswered_ms=N
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>

#include "XWindow.h"

int main(int argc, char** argv) {
    using namespace stubwright::x11;
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    const Window window = argc == 3 ? std::strtoul(argv[1], nullptr, 0) : 0;
    const long duration = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (window == 0 || duration <= 0) {
        std::fprintf(stderr, "usage: pingwindow WINDOW MILLISECONDS\n");
        return 2;
    }
    DisplayConnection connection;
    try {
        connection = OpenDisplay();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pingwindow: %s\n", error.what());
        return 1;
    }
    Display* display = connection.get();
    const Window root = DefaultRootWindow(display);
    // The answer goes to the root window, to the window manager and whoever listens to the root
    // window's own changes (Qt sends it so; EWMH names the listeners to its children's changes).
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);

    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + milliseconds(duration);
    Clock::time_point nextPing = start;
    std::map<long, Clock::time_point> waiting;  // by the ping's number
    long number = 0;
    Clock::duration longest{};
    for (Clock::time_point now = start; now < end; now = Clock::now()) {
        if (now >= nextPing) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(ping);
            event.xclient.data.l[1] = ++number;
            event.xclient.data.l[2] = static_cast<long>(window);
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            waiting[number] = now;
            nextPing += milliseconds(10);
        }
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        const auto wait = std::chrono::duration_cast<milliseconds>(nextPing - Clock::now());
        poll(&readable, 1, static_cast<int>(std::max<long>(0, wait.count())));
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != ClientMessage || event.xclient.message_type != protocols ||
                static_cast<Atom>(event.xclient.data.l[0]) != ping) {
                continue;
            }
            const auto sent = waiting.find(event.xclient.data.l[1]);
            if (sent != waiting.end()) {
                longest = std::max(longest, Clock::now() - sent->second);
                waiting.erase(sent);
            }
        }
    }
    const Clock::time_point stopped = Clock::now();
    for (const auto& [sentNumber, sent] : waiting) {
        longest = std::max(longest, stopped - sent);
    }
    std::printf("pings=%ld longest_unanswered_ms=%lld\n", number,
                static_cast<long long>(std::chrono::duration_cast<milliseconds>(longest).count()));
    return 0;
}
