/*
 * Shows a modal box with a single OK button, waits until it is closed, then gives activation and
 * focus back to the window and widget that had them.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, BoxIcon icon) {
    // exec() runs an event loop in which either widget may be destroyed; a QPointer then turns
    // null and the checks below skip it.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();

    QMessageBox box(owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(caption);
    box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    box.setIcon(icon == BoxIcon::Warning       ? QMessageBox::Warning
                : icon == BoxIcon::Information ? QMessageBox::Information
                                               : QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();

    if (active) {
        active->activateWindow();
    }
    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace platform
