#include "platform/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Keys the list itself answers: it closes on Escape, F4 and Alt with Up or Down.
bool ClosesTheList(const QKeyEvent* key) {
    return key->key() == Qt::Key_Escape || key->key() == Qt::Key_F4 ||
           ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            key->modifiers().testFlag(Qt::AltModifier));
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setMaxVisibleItems(kListRows);
    // The list's highlight follows the box's item, also when the keyboard changes it.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (listWatched_) {
            view()->setCurrentIndex(model()->index(row, modelColumn()));
        }
    });
}

void ComboBox::showPopup() {
    if (!listWatched_) {
        // Installed after the list's own filter, so this one sees the keys first.
        view()->installEventFilter(this);
        listWatched_ = true;
    }
    QComboBox::showPopup();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return QComboBox::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsEnter(key)) {
        // Taken here, so that the list does not pick its highlighted item on the way out.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        } else {
            hidePopup();
        }
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride || ClosesTheList(key)) {
        return QComboBox::eventFilter(watched, event);
    }
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   static_cast<quint16>(key->count()));
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab closes the list and moves on, as from the closed box.
        hidePopup();
        QCoreApplication::sendEvent(this, &copy);
        return true;
    }
    QCoreApplication::sendEvent(lineEdit() ? static_cast<QWidget*>(lineEdit()) : this, &copy);
    return true;
}
