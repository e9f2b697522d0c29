// The two-column name and type grid: a view of ParameterTableModel whose cursor cell is the
// table's current cell.
#pragma once

#include <QTableView>

class ParameterTableModel;

class ParameterGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int kNameColumnWidth = 143;
    static constexpr int kRowHeight = 18;
    static constexpr int kGridLine = 1;

    explicit ParameterGrid(ParameterTableModel* model, QWidget* parent = nullptr);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void ShowTableCurrentCell(int row, int column);

    ParameterTableModel* model_;
    // While rows come and go Qt lets its cursor follow the entry; the table keeps the row number.
    bool rowsMoving_ = false;
};
