/*
 * Answers accessibility queries about a QComboBox from the live widget, keeping no state of its
 * own; what isn't handled here goes to QAccessibleWidget. childCount, child and indexOfChild share
 * one numbering, the popup's view at 0 and the line edit at 1, so they must change together.
 */
#include "ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

ComboBoxAccessible::ComboBoxAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* ComboBoxAccessible::Box() const {
    return static_cast<QComboBox*>(widget());
}

QString ComboBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Box()->currentText();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.hasPopup = true;
    // Visibility of the view decides expanded or collapsed, the same test by which doAction
    // chooses to open or close.
    state.expanded = Box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = Box()->isEditable();
    return state;
}

// The list, and the edit of a box that takes typing.
int ComboBoxAccessible::childCount() const {
    return Box()->isEditable() ? 2 : 1;
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const {
    if (index == 0) {
        return QAccessible::queryAccessibleInterface(Box()->view());
    }
    if (index == 1 && Box()->isEditable()) {
        return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    }
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    if (child->object() == Box()->view()) {
        return 0;
    }
    // lineEdit() is null for a box that isn't editable, and an interface may have a null object();
    // without the isEditable() test two nulls would match and give 1.
    return Box()->isEditable() && child->object() == Box()->lineEdit() ? 1 : -1;
}

QStringList ComboBoxAccessible::actionNames() const {
    return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction(),
            QAccessibleActionInterface::setFocusAction()};
}

void ComboBoxAccessible::doAction(const QString& actionName) {
    // Both actions toggle the popup; setting the focus is left to the base class.
    if (actionName == QAccessibleActionInterface::showMenuAction() ||
        actionName == QAccessibleActionInterface::pressAction()) {
        if (Box()->view()->isVisible()) {
            Box()->hidePopup();
        } else {
            Box()->showPopup();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
