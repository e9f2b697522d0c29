// The show state the program was started with, where the platform passes one (a shortcut set to
// run maximised or minimised on Windows); elsewhere nothing is asked.
#pragma once

class QWidget;

namespace platform {

void HonourShowRequest(QWidget& window);

}  // namespace platform
