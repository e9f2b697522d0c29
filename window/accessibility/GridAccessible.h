// The parameter grid as a screen reader meets it: a table of two titled columns whose cells say
// where they are and what they hold ("Parameter Name, row 2, Qa"), blank ones too, and of which
// only the current cell is focused, and only while the grid has the keyboard. Qt 6.4's table
// called the current cell focused wherever the focus was, left empty cells silent and listed the
// hidden row titles and corner.
#pragma once

#include <QAccessibleWidget>

#include "ChildInterfaces.h"

class QTableView;

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The children are the two column titles, then the cells row by row, as Qt's view numbers
    // them in the focus events it sends.
    static int ChildIndex(int row, int column) { return (row + 1) * kColumns + column; }

    explicit GridAccessible(QTableView* grid);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    int columnCount() const override { return kColumns; }
    QString rowDescription(int) const override { return {}; }
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    QTableView* Grid() const;
    // A title, row -1, or a cell.
    QAccessibleInterface* Piece(int row, int column) const;

private:
    static constexpr int kColumns = 2;

    mutable ChildInterfaces pieces_;  // by child index
};
