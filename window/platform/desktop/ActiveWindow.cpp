#include "platform/desktop/ActiveWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

class ListWatch : public QObject {
public:
    explicit ListWatch(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) {
            return false;
        }
        const auto* list = static_cast<QWidget*>(watched);
        if (list->windowType() != Qt::Popup || !list->parentWidget() ||
            list->parentWidget()->window() != window_) {
            return false;
        }
        // Once Qt has finished closing the list, which hands the focus back only to an active
        // window it knows of.
        QMetaObject::invokeMethod(
            this,
            [window = QPointer<QWidget>(window_)] {
                if (window && !QApplication::activePopupWidget()) {
                    TakesActiveWindow(window);
                }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

bool TakesActiveWindow(QWidget* window) {
    if (QApplication::activeWindow() == window) {
        return true;
    }
    const QWindow* handle = window->windowHandle();
    if (!handle || QGuiApplication::focusWindow() != handle || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget()) {
        return false;
    }
    // Deprecated from Qt 6.5 on for activateWindow(), which asks the platform; the platform has
    // made the window active already and would tell the widgets nothing new.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
    return QApplication::activeWindow() == window;
}

void KeepActiveAfterLists(QWidget* window) {
    new ListWatch(window);
}

}  // namespace platform
