/*
 * Finishes a message's punctuation and shows it modally over the active window.
 */
#include "platform/controls/ErrorBox.h"

#include <QApplication>

#include "platform/controls/MessageBox.h"

namespace platform {

QString WithFullStop(const QString& message) {
    // An empty message becomes a lone full stop; "(x)" stays, as ')' sorts before '.', but "x?"
    // gains one.
    if (!message.isEmpty() && message.back() <= QLatin1Char('.')) {
        return message;
    }
    return message + QLatin1Char('.');
}

void ShowErrorBox(const QString& message) {
    ShowMessageBox(QApplication::activeWindow(), WithFullStop(message),
                   QApplication::applicationDisplayName(), BoxIcon::Stop);
}

}  // namespace platform
