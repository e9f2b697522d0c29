// Preloaded into a program, ends it the moment it asks the X server to map a window, so that the
// CPU time read at its end is what the program spent getting there, all of its threads included.
#include <unistd.h>
#include <xcb/xcb.h>

xcb_void_cookie_t xcb_map_window(xcb_connection_t*, xcb_window_t) {
    _exit(0);
}

xcb_void_cookie_t xcb_map_window_checked(xcb_connection_t*, xcb_window_t) {
    _exit(0);
}
