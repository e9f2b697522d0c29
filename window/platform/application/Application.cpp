/*
 * Wraps Qt's event delivery so that an exception from a handler ends in the error box, and the
 * event is then reported as not handled.
 */
#include "platform/application/Application.h"

#include <exception>

#include "platform/controls/ErrorBox.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace platform
