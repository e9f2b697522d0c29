// The two-column name and type grid: a view of ParameterTableModel whose cursor cell is the
// table's current cell, edited in place. The keys and clicks here call the table's own moves,
// insertions and deletions; every keystroke in an open cell is stored at once.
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Keys the grid answers whether or not a cell is open; true when taken.
    bool GridKey(const QKeyEvent* event);
    bool OpenCellKey(QKeyEvent* event);
    void OpenCell();
    void CloseCell();
    // Grid rows count from 0; the table's data rows from 1.
    void MoveTo(int row, int column);
    void Escape();
    int PageRows() const;
    // The Type column takes the rest of the width the rows have, with or without the scroll bar.
    void FitTypeColumn();
    void ShowTableCurrentCell(int row, int column);

    ParameterTableModel* model_;
    ParameterCellDelegate* cells_;
    // While rows come and go Qt lets its cursor follow the entry; the table keeps the row number.
    bool rowsMoving_ = false;
};
