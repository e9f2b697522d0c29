#include "Announcement.h"

#include <QAccessible>
#include <QApplication>

namespace accessibility {

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

// Each message shows the notification again, which is what a screen reader listens for.
void Announcer::Say(const QString& message) {
    message_ = message;
    hide();
    show();
}

void Announce(const QString& message) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !QAccessible::isActive()) {
        return;
    }
    QWidget* window = focused->window();
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (announcer == nullptr) {
        announcer = new Announcer(window);
    }
    announcer->Say(message);
}

}  // namespace accessibility
