/*
 * Sends focus events that carry a child index, at once or by way of the event queue.
 */
#include "FocusedChild.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

namespace accessibility {

void TellFocusedChild(QWidget* widget, int child) {
    if (QAccessible::isActive() && widget->hasFocus() && child >= 0) {
        QAccessibleEvent focus(widget, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
}

void TellFocusedChildAfterQt(QWidget* widget, std::function<int()> child) {
    // The widget is the call's context, so Qt drops the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        widget, [widget, child = std::move(child)] { TellFocusedChild(widget, child()); },
        Qt::QueuedConnection);
}

}  // namespace accessibility
