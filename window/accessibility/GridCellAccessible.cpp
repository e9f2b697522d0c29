/*
 * Speaks for one position in the grid, reading text, geometry and state from the view at each
 * call. A reader may hold the object after the grid or its row has gone, so text, rect and state
 * check isValid() before they touch the model. Titles and cells share the class and part ways at
 * IsTitle().
 */
#include "GridCellAccessible.h"

#include <QHeaderView>
#include <QTableView>

#include "GridAccessible.h"

GridCellAccessible::GridCellAccessible(QTableView* grid, int row, int column)
    : grid_(grid), row_(row), column_(column) {}

bool GridCellAccessible::isValid() const {
    // The grid pointer is tested first, as the rest reads through it. A title's row of -1 passes
    // the row test even when the model has no rows.
    return grid_ && grid_->model() && row_ < grid_->model()->rowCount() &&
           column_ < grid_->model()->columnCount();
}

QAccessibleInterface* GridCellAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(grid_.data());
}

QAccessible::Role GridCellAccessible::role() const {
    return IsTitle() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

bool GridCellAccessible::IsCurrent() const {
    // Reads through the grid unchecked for a cell, so callers test isValid() first.
    return !IsTitle() && grid_->currentIndex() == grid_->model()->index(row_, column_);
}

QString GridCellAccessible::text(QAccessible::Text t) const {
    if (!isValid()) {
        return {};
    }
    const QString title = grid_->model()->headerData(column_, Qt::Horizontal).toString();
    if (IsTitle()) {
        return t == QAccessible::Name ? title : QString();
    }
    const QString value = grid_->model()->index(row_, column_).data().toString();
    switch (t) {
        case QAccessible::Name:
            // Rows count from 0 in the model and from 1 in speech: an empty cell in row_ 0 is
            // named by its title, then "row 1, blank". Its Value stays empty.
            return QStringLiteral("%1, row %2, %3")
                .arg(title)
                .arg(row_ + 1)
                .arg(value.isEmpty() ? QStringLiteral("blank") : value);
        case QAccessible::Value:
            return value;
        default:
            return {};
    }
}

QRect GridCellAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    if (IsTitle()) {
        const QHeaderView* titles = grid_->horizontalHeader();
        // The section's position already allows for sideways scrolling; it is relative to the
        // header's viewport, hence the mapping below.
        const QRect section(titles->sectionViewportPosition(column_), 0,
                            titles->sectionSize(column_), titles->height());
        return {titles->viewport()->mapToGlobal(section.topLeft()), section.size()};
    }
    const QRect cell = grid_->visualRect(grid_->model()->index(row_, column_));
    return {grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::State GridCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    if (IsTitle()) {
        return state;
    }
    const QRect shown = grid_->viewport()->rect();
    // A cell scrolled out of view has no overlap with the viewport, so it counts as invisible even
    // in a visible grid.
    state.invisible = !grid_->isVisible() ||
                      !shown.intersects(grid_->visualRect(grid_->model()->index(row_, column_)));
    state.offscreen = state.invisible;
    state.focusable = true;
    state.selectable = true;
    state.editable = true;
    state.selected = IsCurrent();
    // An open cell's editor holds the focus itself.
    state.focused = IsCurrent() && grid_->hasFocus();
    return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

bool GridCellAccessible::isSelected() const {
    return isValid() && IsCurrent();
}

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
    auto* table = static_cast<GridAccessible*>(parent());
    // The cast relies on the grid's interface being a GridAccessible. Piece is asked rather than
    // cellAt, which refuses row -1.
    return {table->Piece(-1, column_)};
}
