/*
 * Describes one row of a list view, reading the model and the view at each call. An item may
 * outlive its list or its row, so text, rect and state test isValid() first.
 */
#include "ListItemAccessible.h"

#include <QListView>

ListItemAccessible::ListItemAccessible(QListView* list, int row) : list_(list), row_(row) {}

bool ListItemAccessible::isValid() const {
    return list_ && list_->model() && row_ < list_->model()->rowCount(list_->rootIndex());
}

QAccessibleInterface* ListItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(list_.data());
}

QString ListItemAccessible::text(QAccessible::Text t) const {
    if (!isValid() || t != QAccessible::Name) {
        return {};
    }
    // The column is the one the view displays, which needn't be 0.
    const QModelIndex entry = list_->model()->index(row_, list_->modelColumn(), list_->rootIndex());
    const QString spoken = entry.data(Qt::AccessibleTextRole).toString();
    // Text set for screen readers wins over the displayed text, which serves when there is none.
    return spoken.isEmpty() ? entry.data().toString() : spoken;
}

QRect ListItemAccessible::rect() const {
    // An entry of a closed list has no place on the screen.
    if (!isValid() || !list_->isVisible()) {
        return {};
    }
    const QRect entry =
        list_->visualRect(list_->model()->index(row_, list_->modelColumn(), list_->rootIndex()));
    return {list_->viewport()->mapToGlobal(entry.topLeft()), entry.size()};
}

QAccessible::State ListItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // With nothing current the row is -1, which matches no entry, as entries count from 0.
    const bool current = list_->currentIndex().row() == row_;
    state.selectable = true;
    state.focusable = true;
    state.selected = current;
    state.invisible = !list_->isVisible();
    state.offscreen = state.invisible;
    state.focused = current && list_->isVisible() && list_->hasFocus();
    return state;
}
