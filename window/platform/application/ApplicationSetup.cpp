#include "platform/application/ApplicationSetup.h"

#include <QApplication>
#include <QFontDatabase>

#include "BuildSettings.h"
#include "accessibility/AccessibleFactory.h"
#include "platform/application/ApplicationStyle.h"
#include "platform/application/MemoryReuse.h"
#include "platform/application/Scaling.h"

namespace platform {

namespace {

// Debian's fonts-wine ships a free Tahoma without registering it with fontconfig. The files are
// named outright: a wildcard listing would compile a regular expression at every start.
constexpr const char* kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/tahomabd.ttf"};

void LoadTahoma() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        return;
    }
    for (const char* file : kTahomaFiles) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

}  // namespace

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Stubwright"));
    QApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
    // The desktop matches the window to its installed entry by this.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::kAppId));
    LoadTahoma();
    // A line edit lays out its text in the application font before it takes its own; with the
    // window font as the application font no second face is loaded for that.
    QApplication::setFont(WindowFont());
    QApplication::setStyle(new ApplicationStyle);
    QApplication::setKeyboardInputInterval(kLetterSearchMs);
    accessibility::InstallAccessibleFactory();
    ReuseFreedMemory();
}

}  // namespace platform
