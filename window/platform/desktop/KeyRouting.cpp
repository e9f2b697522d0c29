/*
 * An application-wide event filter sees each key press before the focused control does, and either
 * consumes it by returning true or lets it pass. It chooses by key and modifiers, then hands over
 * to helpers that press a button, switch the page or move the focus along the list TabOrder
 * builds. Two registries steer them: the default button of a page, and the controls that keep Tab
 * and Enter. PageOf and KeeperOf find these from the focused widget by ancestry, so an editor
 * nested in a control counts as part of it.
 */
#include "platform/desktop/KeyRouting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

KeyRouting::KeyRouting(QWidget* window, QTabWidget* pages)
    : QObject(window), window_(window), pages_(pages) {
    // Keys go to the focused control, so only the application sees them all before it does.
    qApp->installEventFilter(this);
}

// A second call for the same page replaces its button.
void KeyRouting::SetDefaultButton(QWidget* page, QAbstractButton* button) {
    defaultButtons_.insert(page, button);
}

void KeyRouting::KeepsTab(QWidget* control) {
    keepers_.insert(control);
}

// Follows Qt's focus chain, which is a ring, from the page until it comes round to the page again.
QList<QWidget*> KeyRouting::TabOrder(QWidget* page) {
    QList<QWidget*> order;
    for (QWidget* widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        // The ring runs through the whole window, hence the ancestor test. A widget with a focus
        // proxy hands its focus on, so it is no stop of its own. isVisibleTo() asks about
        // visibility within the page, whether or not the page itself is showing.
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy() && widget->isEnabled() && widget->isVisibleTo(page)) {
            order.append(widget);
        }
    }
    return order;
}

bool KeyRouting::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // A key arrives at the window's focused control and travels up from there; it is routed
    // once, before that control sees it. Qt's application-wide focus can name another control for
    // a while (a list that closed before the window was active again) while keys arrive here.
    QWidget* focus = window_->focusWidget();
    // Without a focused control focus is null, which no receiver equals, so the code below can
    // rely on having one.
    if (receiver != focus || !window_->isAncestorOf(focus) || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter and the arrows on the number pad carry the keypad modifier; without it they compare
    // equal to the plain keys.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return mods == Qt::NoModifier && Enter(focus);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (!mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::AltModifier)) {
                return false;
            }
            {
                // Ctrl+Shift+Tab can come as Backtab or as Tab with Shift.
                const bool backwards =
                    key->key() == Qt::Key_Backtab || mods.testFlag(Qt::ShiftModifier);
                if (QWidget* keeper = KeeperOf(focus)) {
                    // An editor inside the keeper (an open grid cell) closes first: closing
                    // later, it would take the focus back.
                    keeper->setFocus(Qt::OtherFocusReason);
                    FocusNeighbour(keeper, backwards);
                } else {
                    SwitchPage(focus, backwards);
                }
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (mods != Qt::NoModifier || !qobject_cast<QAbstractButton*>(focus) ||
                !PageOf(focus)) {
                return false;
            }
            // Left and Up go back in tab order, Right and Down go forward.
            FocusNeighbour(focus, key->key() == Qt::Key_Left || key->key() == Qt::Key_Up);
            return true;
        case Qt::Key_F10:
            // The menu key's other key, which Qt leaves to the desktop.
            if (mods != Qt::ShiftModifier) {
                return false;
            }
            {
                // In the control's own coordinates; a control that reports no text cursor gets its
                // menu at its centre.
                const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                const QPoint at = cursor.isValid() ? cursor.center() : focus->rect().center();
                QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
                QApplication::sendEvent(focus, &menu);
            }
            return true;
        default:
            return false;
    }
}

// The order decides: a focused button wins, then a keeper gets the key for itself, and only then
// does the page's default button count. True means the key is used up.
bool KeyRouting::Enter(QWidget* focus) {
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
        button->click();
        return true;
    }
    if (KeeperOf(focus)) {
        return false;
    }
    QWidget* page = pages_->currentWidget();
    QAbstractButton* button = defaultButtons_.value(page);
    // The tab bar lies in no page, so it is let in by name; a page without a default button leaves
    // Enter to the control.
    if (!button || (focus != pages_->tabBar() && PageOf(focus) != page)) {
        return false;
    }
    button->click();
    return true;
}

void KeyRouting::SwitchPage(QWidget* focus, bool backwards) {
    if (focus != pages_->tabBar() && !PageOf(focus)) {
        return;
    }
    const int count = pages_->count();
    // Adding count - 1 steps back without going negative: with 3 pages, back from 0 gives (0 + 2)
    // % 3 = 2.
    pages_->setCurrentIndex((pages_->currentIndex() + (backwards ? count - 1 : 1)) % count);
    const QList<QWidget*> order = TabOrder(pages_->currentWidget());
    // A page with nothing to focus leaves the focus on the tabs, from where Ctrl+Tab still works.
    QWidget* first = order.isEmpty() ? static_cast<QWidget*>(pages_->tabBar()) : order.first();
    first->setFocus(Qt::TabFocusReason);
}

void KeyRouting::FocusNeighbour(QWidget* focus, bool backwards) {
    QWidget* page = PageOf(focus);
    if (!page) {
        return;
    }
    const QList<QWidget*> order = TabOrder(page);
    const qsizetype at = order.indexOf(focus);
    // The focused widget need not be a Tab stop; then there is no place to count from and the
    // focus stays.
    if (at < 0) {
        return;
    }
    const qsizetype count = order.size();
    order[(at + (backwards ? count - 1 : 1)) % count]->setFocus(backwards ? Qt::BacktabFocusReason
                                                                          : Qt::TabFocusReason);
}

QWidget* KeyRouting::PageOf(const QWidget* widget) const {
    for (int i = 0; i < pages_->count(); ++i) {
        if (pages_->widget(i)->isAncestorOf(widget)) {
            return pages_->widget(i);
        }
    }
    return nullptr;
}

// Keepers should not nest: a QSet has no order, so which of two would be found is open.
QWidget* KeyRouting::KeeperOf(const QWidget* widget) const {
    for (QWidget* keeper : keepers_) {
        if (keeper == widget || keeper->isAncestorOf(widget)) {
            return keeper;
        }
    }
    return nullptr;
}
