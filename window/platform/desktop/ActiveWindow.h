// Which window Qt's widgets take as the active one, kept in step with the platform's.
#pragma once

class QWidget;

namespace platform {

// Whether WINDOW is the active window for the widgets. When the platform has given it the keyboard
// and the widgets have not caught up yet, they are told now: a list dropped down in between keeps
// them from ever catching up, and after it closes the window has no focused control, while keys
// go on arriving in it.
bool TakesActiveWindow(QWidget* window);

// Makes WINDOW the widgets' active window again whenever a list dropped down from it closes and
// the platform's keyboard is still with the window.
void KeepActiveAfterLists(QWidget* window);

}  // namespace platform
