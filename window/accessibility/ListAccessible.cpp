/*
 * Presents a QListView as an accessible list whose child index is the row under the view's root
 * index. Lookups by point and by focus go through child, which checks the range and gets the
 * ListItemAccessible from items_, where indexOfChild looks too.
 */
#include "ListAccessible.h"

#include <QComboBox>
#include <QListView>

#include "ListItemAccessible.h"

ListAccessible::ListAccessible(QListView* list) : QAccessibleWidget(list, QAccessible::List) {}

QListView* ListAccessible::List() const {
    return static_cast<QListView*>(widget());
}

// The box the list drops down from, rather than the popup frame around it.
QAccessibleInterface* ListAccessible::parent() const {
    // The popup frame stands between list and box, so the search climbs past it; a list with no
    // box above keeps its usual parent.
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
    return items_.Get(index, [&] { return new ListItemAccessible(List(), index); });
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return items_.IndexOf(child);
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const {
    // The point comes in screen coordinates, while indexAt expects the viewport's.
    const QModelIndex entry = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
    return entry.isValid() ? child(entry.row()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const {
    // Without a current entry row() is -1, which child() turns into null.
    return List()->isVisible() && List()->hasFocus() ? child(List()->currentIndex().row())
                                                     : nullptr;
}
