// One cell or column title of the parameter grid, for GridAccessible.
#pragma once

#include <QAccessible>

#include <QPointer>

#include "LeafAccessible.h"

class GridAccessible;
class QTableView;

// Holds a position rather than a model index, so it describes whatever now stands at that row and
// column.
class GridCellAccessible : public LeafAccessible, public QAccessibleTableCellInterface {
public:
    // Row -1 is the titles row.
    GridCellAccessible(QTableView* grid, int row, int column);

    // False once the grid is gone or has shrunk past this position.
    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    // Rows have no titles, only columns do.
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsTitle() const { return row_ < 0; }
    bool IsCurrent() const;

    // Becomes null when the grid is destroyed, so a piece that outlives it can still answer
    // isValid().
    QPointer<QTableView> grid_;
    // Set once by the constructor; row_ counts from 0, with -1 for a title.
    int row_, column_;
};
