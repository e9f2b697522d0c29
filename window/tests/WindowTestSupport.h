// What every window test needs: the application set up as at start-up, and controls found by name.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/application/Application.h"
#include "platform/application/ApplicationSetup.h"

namespace testsupport {

template <class Widget = QWidget>
Widget* Find(const QWidget* window, const char* name) {
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget) {
        qFatal("no control named %s", name);
    }
    return widget;
}

// Shows the window and waits until it is the active one, as a user's window is; false if not.
inline bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A Wayland client cannot activate itself; the compositor activates a new window when it
        // gives it the keyboard.
        return QTest::qWaitForWindowExposed(window) &&
               QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }
    return QTest::qWaitForWindowActive(window);
}

// Closes the next modal box once it shows, handing it to the check first.
inline void CloseNextBox(std::function<void(QMessageBox*)> check = {}, int attempts = 200) {
    QTimer::singleShot(10, [check, attempts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (attempts > 0) {
                CloseNextBox(check, attempts - 1);
            }
            return;
        }
        if (check) {
            check(box);
        }
        box->accept();
    });
}

}  // namespace testsupport

// Sets the application up as start-up does, before any test builds a window.
#define STUBWRIGHT_TEST_MAIN(TestClass)                \
    int main(int argc, char* argv[]) {                 \
        platform::Application application(argc, argv); \
        platform::SetUpApplication();                  \
        TestClass test;                                \
        return QTest::qExec(&test, argc, argv);        \
    }
