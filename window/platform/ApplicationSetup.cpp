/*
 * Names the application, adds a Tahoma font when the system lacks one, and sets a style that
 * replaces only the tool tip delay. SetUpApplication runs these steps through static QApplication
 * calls.
 */
#include "ApplicationSetup.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QProxyStyle>

#include "BuildSettings.h"

namespace platform {

namespace {

// Debian's fonts-wine ships a free Tahoma without registering it with fontconfig.
constexpr const char* kTahomaFolder = "/usr/share/wine/fonts";

void LoadTahoma() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        return;
    }
    const QDir folder(QString::fromLatin1(kTahomaFolder));
    // entryList gives bare file names, so filePath puts the folder back in front. A missing folder
    // gives an empty list, and nothing is loaded.
    for (const QString& file : folder.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(folder.filePath(file));
    }
}

class HintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kHintDelayMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Stubwright"));
    QApplication::setApplicationDisplayName(QStringLiteral("Stubwright"));
    QApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
    LoadTahoma();
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new HintTimingStyle);
    QApplication::setKeyboardInputInterval(kLetterSearchMs);
}

}  // namespace platform
