#include "platform/desktop/WhenActive.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/desktop/ActiveWindow.h"

namespace platform {

namespace {

constexpr int kPatienceMs = 2000;

class ActivationWatch : public QObject {
public:
    ActivationWatch(QWidget* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        window->installEventFilter(this);
        // A window not active by then was left by the user, who would not expect the action.
        QTimer::singleShot(kPatienceMs, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            window->removeEventFilter(this);
            // Once the activation has been handled, so that the focus is back where it was.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    action_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void WhenActive(QWidget* window, std::function<void()> action) {
    if (TakesActiveWindow(window)) {
        action();
        return;
    }
    new ActivationWatch(window, std::move(action));
    window->activateWindow();
}

}  // namespace platform
