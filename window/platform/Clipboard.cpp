#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void PutOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        throw ClipboardError();
    }
    clipboard->setText(text, QClipboard::Clipboard);
    // Reading back asks no one while we own the clipboard; a refused ownership shows here.
    if (clipboard->text(QClipboard::Clipboard) != text) {
        throw ClipboardError();
    }
}

}  // namespace platform
