#include "platform/desktop/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#if QT_CONFIG(xcb)
#include "platform/desktop/X11ClipboardText.h"
#endif

namespace platform {
namespace {

// An owner that is alive answers in milliseconds, even with megabytes of text.
constexpr std::chrono::milliseconds kOwnerAnswer{1000};

}  // namespace

std::optional<QByteArray> ReadClipboardText() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == "xcb") {
        return ReadX11ClipboardText(kOwnerAnswer);
    }
#endif
    // Elsewhere Qt's own read, which asks the owner with a bound of its own.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    if (data && data->hasFormat(utf8)) {
        return data->data(utf8);  // as it came, for the paste to judge
    }
    return data && data->hasText() ? data->text().toUtf8() : QByteArray();
}

}  // namespace platform
