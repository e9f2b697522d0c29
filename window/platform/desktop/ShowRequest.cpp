/*
 * Maximises or minimises the window when the Windows startup information asks for it; other show
 * values leave it alone.
 */
#include "platform/desktop/ShowRequest.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

void HonourShowRequest([[maybe_unused]] QWidget& window) {
#ifdef Q_OS_WIN
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // Without this flag wShowWindow carries no request.
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) {
        return;
    }
    if (startup.wShowWindow == SW_SHOWMAXIMIZED) {
        window.showMaximized();
    } else if (startup.wShowWindow == SW_SHOWMINNOACTIVE) {
        window.showMinimized();
    }
#endif
}

}  // namespace platform
