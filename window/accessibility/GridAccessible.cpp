/*
 * Presents a QTableView as an accessible table with a row of titles above its cells. Lookups by
 * index, position, point or focus end in Piece, which checks the range and gets the
 * GridCellAccessible from pieces_, keyed by child index.
 */
#include "GridAccessible.h"

#include <QTableView>

#include "GridCellAccessible.h"

GridAccessible::GridAccessible(QTableView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

QTableView* GridAccessible::Grid() const {
    return static_cast<QTableView*>(widget());
}

// The current cell holds the focus while the grid has it.
QAccessible::State GridAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false;
    return state;
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        // Cast before the pointer becomes void*, since the table base lies at a different address
        // from the widget base.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::rowCount() const {
    return Grid()->model()->rowCount();
}

int GridAccessible::childCount() const {
    // The extra row is the titles: 3 rows give (3 + 1) * 2 = 8 children.
    return (rowCount() + 1) * kColumns;
}

QAccessibleInterface* GridAccessible::Piece(int row, int column) const {
    if (row < -1 || row >= rowCount() || column < 0 || column >= kColumns) {
        return nullptr;
    }
    return pieces_.Get(ChildIndex(row, column),
                       [&] { return new GridCellAccessible(Grid(), row, column); });
}

QAccessibleInterface* GridAccessible::child(int index) const {
    // Undoes ChildIndex: 5 gives row 5 / 2 - 1 = 1 and column 1, while 0 and 1 give row -1. Index
    // -1 gives column -1, which Piece refuses.
    return Piece(index / kColumns - 1, index % kColumns);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return pieces_.IndexOf(child);
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    const QModelIndex cell = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
    return cell.isValid() ? cellAt(cell.row(), cell.column()) : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
    const QModelIndex current = Grid()->currentIndex();
    return Grid()->hasFocus() && current.isValid() ? cellAt(current.row(), current.column())
                                                   : nullptr;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    // Piece would answer row -1 with a title, which isn't a cell of the table.
    return row < 0 ? nullptr : Piece(row, column);
}

int GridAccessible::selectedCellCount() const {
    // The current cell counts as the whole selection, whatever the view's selection model holds.
    return Grid()->currentIndex().isValid() ? 1 : 0;
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
    const QModelIndex current = Grid()->currentIndex();
    if (!current.isValid()) {
        return {};
    }
    return {cellAt(current.row(), current.column())};
}

QString GridAccessible::columnDescription(int column) const {
    return Grid()->model()->headerData(column, Qt::Horizontal).toString();
}

// Rows came or went: the cells are made again as they are asked for.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Changed data leaves the cells in place, as they read their text from the model at each call.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged) {
        return;
    }
    pieces_.Clear();
}
