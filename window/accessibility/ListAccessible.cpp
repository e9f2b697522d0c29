#include "ListAccessible.h"

#include <QComboBox>
#include <QListView>

#include "ListItemAccessible.h"

ListAccessible::ListAccessible(QListView* list) : QAccessibleWidget(list, QAccessible::List) {}

ListAccessible::~ListAccessible() {
    for (const QAccessible::Id id : std::as_const(items_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QListView* ListAccessible::List() const {
    return static_cast<QListView*>(widget());
}

// The box the list drops down from, rather than the popup frame around it.
QAccessibleInterface* ListAccessible::parent() const {
    for (QWidget* above = List()->parentWidget(); above; above = above->parentWidget()) {
        if (qobject_cast<QComboBox*>(above)) {
            return QAccessible::queryAccessibleInterface(above);
        }
    }
    return QAccessibleWidget::parent();
}

int ListAccessible::childCount() const {
    return List()->model() ? List()->model()->rowCount(List()->rootIndex()) : 0;
}

QAccessibleInterface* ListAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (const QAccessible::Id id = items_.value(index)) {
        return QAccessible::accessibleInterface(id);
    }
    auto* item = new ListItemAccessible(List(), index);
    items_.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    return items_.key(id, -1);
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const {
    const QModelIndex entry = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
    return entry.isValid() ? child(entry.row()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const {
    return List()->isVisible() && List()->hasFocus() ? child(List()->currentIndex().row())
                                                     : nullptr;
}
