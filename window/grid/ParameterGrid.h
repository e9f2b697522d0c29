// The two-column name and type grid: a view of ParameterTableModel, edited in place. The table
// holds the current cell alone: the grid shows it as its cursor, and its keys and clicks call the
// table's own moves, insertions and deletions, never setting a cursor of the grid's own. Every
// keystroke in an open cell is stored at once.
#pragma once

#include <QTableView>

class ParameterCellDelegate;
class ParameterTableModel;

class ParameterGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int kNameColumnWidth = 143;
    static constexpr int kRowHeight = 18;
    static constexpr int kGridLine = 1;

    explicit ParameterGrid(ParameterTableModel* model, QWidget* parent = nullptr);

    bool CellOpen() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;

private:
    // Keys the grid answers whether or not a cell is open; true when taken.
    bool GridKey(const QKeyEvent* event);
    bool OpenCellKey(QKeyEvent* event);
    void OpenCell();
    void CloseCell();
    void MoveTo(int row, int column);
    void Escape();
    // Announces the row inserted or removed, when the table's entries changed in number.
    void TellRows(size_t entriesBefore, int row);
    int PageRows() const;
    // The Type column takes the rest of the width the rows have, with or without the scroll bar.
    void FitTypeColumn();
    void ShowCurrentCell();
    // The current cell's index among the grid's accessible children; -1 when there is none.
    int CurrentCellChild() const;
    void TellCellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    ParameterTableModel* model_;
    ParameterCellDelegate* cells_;
};
