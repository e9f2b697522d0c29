#include "platform/desktop/UndoKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

UndoKey::UndoKey(QWidget* page, std::function<bool()> undo)
    : QObject(page), page_(page), undo_(std::move(undo)) {
    // A text field takes Ctrl+Z for itself, so only the application sees the key before it.
    qApp->installEventFilter(this);
}

bool UndoKey::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (receiver != focus || !page_->isAncestorOf(focus) || QApplication::activePopupWidget()) {
        return false;
    }
    // Typing of the field's own, in an open cell say, is undone first.
    if (const auto* field = qobject_cast<const QLineEdit*>(focus);
        field && field->isUndoAvailable()) {
        return false;
    }
    return undo_();
}
