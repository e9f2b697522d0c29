// The application icon with its three images, 48, 32 and 16 pixels.
#pragma once

class QIcon;

namespace platform {

// Built from pixels compiled into the program: no image file is read and no image plugin loaded.
QIcon ApplicationIcon();

}  // namespace platform
