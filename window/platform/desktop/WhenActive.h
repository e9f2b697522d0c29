// Runs an action once a window is the active one again.
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs ACTION now when WINDOW is active; otherwise asks for WINDOW to be activated and runs
// ACTION once it is, unless that takes longer than a moment. A window manager that has just closed
// a box for the user (Alt+F4, the title bar's button) holds the keyboard for a moment and activates
// the window after that: a list dropped down in between never gets the keyboard, and the window is
// left without the focus.
void WhenActive(QWidget* window, std::function<void()> action);

}  // namespace platform
